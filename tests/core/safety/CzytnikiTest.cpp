// Faults the fuzz targets found in the readers, each as the smallest input that shows it. (The
// inputs as found are in tests/corpus/ and run through the corpus test as well.)

#include "core/report/CzytajRtf.h"
#include "core/report/PiszRtf.h"

#include <gtest/gtest.h>

namespace merkat {
namespace {

// "\fs1" is half a point: read as 0 points it made the document's text size 0, and a run's size 0
// means "the document's", so the size changed when the document was saved and read again.
TEST(CzytnikiZFuzzingu, AHalfPointFontSizeIsReadAsOnePoint) {
    const TDokument d = CzytajRtf(QByteArray("{\\rtf1\\fs1 tekst {\\fs3 dalej}}"));
    EXPECT_EQ(d.Rozmiar, 1);
    ASSERT_EQ(d.Fragmenty().size(), 1u); // "dalej" at 1 point too: one run
    const TDokument znowu = CzytajRtf(PiszRtf(d));
    EXPECT_EQ(znowu.Rozmiar, 1);
    EXPECT_EQ(znowu.Fragmenty(), d.Fragmenty());
}

} // namespace
} // namespace merkat
