#include "core/report/Dokument.h"

namespace merkat {

void TDokument::Wyczysc() {
    fragmenty_.clear();
    Tabulatory.clear();
}

void TDokument::Dodaj(const QString& tekst, const TStylTekstu& styl) {
    if (tekst.isEmpty()) {
        return;
    }
    if (!fragmenty_.empty() && fragmenty_.back().Styl == styl) {
        fragmenty_.back().Tekst += tekst;
        return;
    }
    fragmenty_.push_back({tekst, styl});
}

void TDokument::Dodaj(const QString& tekst, TKolor kolor) {
    TStylTekstu styl;
    styl.Kolor = kolor;
    Dodaj(tekst, styl);
}

QString TDokument::TekstZwykly() const {
    QString w;
    for (const TFragment& f : fragmenty_) {
        w += f.Tekst;
    }
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return w;
}

} // namespace merkat
