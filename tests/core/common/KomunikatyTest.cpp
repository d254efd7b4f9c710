// Messages held back and let go: the reports kept in their order, a question never kept waiting.

#include "core/common/Komunikaty.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace merkat {
namespace {

QString T(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// Everything in one sequence, so that the order between kinds shows.
class TDziennik final : public IKomunikaty {
public:
    QStringList Wpisy;
    void PokazBlad(const QString& tekst, const QString& numer) override {
        Wpisy << T("blad ") + numer + T(" ") + tekst;
    }
    void PokazInfo(const QString& tekst) override { Wpisy << T("info ") + tekst; }
    int PytajTakNie(const QString& tekst) override {
        Wpisy << T("pytanie ") + tekst;
        return mrYes;
    }
    int PytajTakNieAnuluj(const QString& tekst) override {
        Wpisy << T("pytanie3 ") + tekst;
        return mrCancel;
    }
};

TEST(KomunikatyWstrzymywane, KeepReportsInOrderWhileHeldAndNeverAQuestion) {
    struct {
        const char* opis;
        std::function<void(TKomunikatyWstrzymywane&, QStringList&)> przebieg;
    } const przypadki[] = {
        {"not held: straight through",
         [](TKomunikatyWstrzymywane& k, QStringList& widziane) {
             k.PokazBlad(T("a"), T("A203"));
             k.PokazInfo(T("b"));
             EXPECT_EQ(widziane.size(), 2);
         }},
        {"held: nothing until let go, then in order",
         [](TKomunikatyWstrzymywane& k, QStringList& widziane) {
             k.Wstrzymaj();
             k.PokazBlad(T("a"), T("A203"));
             k.PokazInfo(T("b"));
             k.PokazBlad(T("c"), T("MK001"));
             EXPECT_TRUE(widziane.isEmpty());
             k.Pusc();
             k.PokazInfo(T("d"));
         }},
        {"a question lets out what was kept first and is answered by the target",
         [](TKomunikatyWstrzymywane& k, QStringList&) {
             k.Wstrzymaj();
             k.PokazInfo(T("a"));
             EXPECT_EQ(k.PytajTakNie(T("p?")), int(mrYes));
             k.PokazInfo(T("b")); // still held
             EXPECT_EQ(k.PytajTakNieAnuluj(T("q?")), int(mrCancel));
             k.Pusc();
         }},
        {"let go twice: nothing twice",
         [](TKomunikatyWstrzymywane& k, QStringList&) {
             k.Wstrzymaj();
             k.PokazInfo(T("a"));
             k.Pusc();
             k.Pusc();
         }},
    };
    const QStringList oczekiwane[] = {
        {T("blad A203 a"), T("info b")},
        {T("blad A203 a"), T("info b"), T("blad MK001 c"), T("info d")},
        {T("info a"), T("pytanie p?"), T("info b"), T("pytanie3 q?")},
        {T("info a")},
    };
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        SCOPED_TRACE(przypadki[i].opis);
        TDziennik cel;
        TKomunikatyWstrzymywane k(cel);
        przypadki[i].przebieg(k, cel.Wpisy);
        EXPECT_EQ(cel.Wpisy.join(T(" | ")).toStdString(), oczekiwane[i].join(T(" | ")).toStdString());
    }
}

} // namespace
} // namespace merkat
