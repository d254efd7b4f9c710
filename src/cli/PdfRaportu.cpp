#include "cli/PdfRaportu.h"

#include "render/DokumentQt.h"

#include <cstring>

namespace merkat::cli {

void ZapiszPdfRaportu(const TDokument& dokument, const QString& sciezka) {
    render::ZapiszPdf(dokument, sciezka);
}

bool PotrzebujeRysowania(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pdf") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace merkat::cli
