#include "core/report/PiszRtf.h"

#include "core/common/Cp1250.h"

#include <algorithm>

namespace merkat {
namespace {

constexpr int TwipsNaPunkt = 20;

class TTabele {
public:
    explicit TTabele(const TDokument& d) {
        czcionki_.push_back(d.Czcionka);
        kolory_.push_back(Kolory::Czarny);
        for (const TFragment& f : d.Fragmenty()) {
            if (!f.Styl.Czcionka.isEmpty() && IndeksCzcionki(f.Styl.Czcionka) < 0) {
                czcionki_.push_back(f.Styl.Czcionka);
            }
            if (IndeksKoloru(f.Styl.Kolor) < 0) {
                kolory_.push_back(f.Styl.Kolor);
            }
        }
    }
    int IndeksCzcionki(const QString& nazwa) const {
        const auto it = std::find(czcionki_.begin(), czcionki_.end(), nazwa);
        return it == czcionki_.end() ? -1 : static_cast<int>(it - czcionki_.begin());
    }
    // Colour numbers count from 1: \cf0 is the reader's automatic colour.
    int IndeksKoloru(TKolor k) const {
        const auto it = std::find(kolory_.begin(), kolory_.end(), k);
        return it == kolory_.end() ? -1 : static_cast<int>(it - kolory_.begin()) + 1;
    }
    const std::vector<QString>& Czcionki() const { return czcionki_; }
    const std::vector<TKolor>& KoloryTabeli() const { return kolory_; }

private:
    std::vector<QString> czcionki_;
    std::vector<TKolor> kolory_;
};

void DopiszTekst(QByteArray& rtf, const QString& tekst) {
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        const char16_t u = z.unicode();
        if (u == '\r') {
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            rtf += "\\par\r\n";
        } else if (u == '\n') {
            rtf += "\\par\r\n";
        } else if (u == '\t') {
            rtf += "\\tab ";
        } else if (u == '\\' || u == '{' || u == '}') {
            rtf += '\\';
            rtf += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            rtf += static_cast<char>(u);
        } else if (u < 0x20) {
            // other control characters carry nothing printable
        } else if (MiesciSieWCp1250(QString(z))) {
            const auto b = static_cast<unsigned char>(DoCp1250(QString(z)).at(0));
            rtf += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
}

void DopiszCzcionke(QByteArray& rtf, int numer, const QString& nazwa) {
    rtf += "{\\f" + QByteArray::number(numer) + "\\fmodern\\fcharset238 ";
    DopiszTekst(rtf, nazwa);
    rtf += ";}";
}

} // namespace

QByteArray PiszRtf(const TDokument& dokument) {
    const TTabele tabele(dokument);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045";
    rtf += "{\\fonttbl";
    for (std::size_t i = 0; i < tabele.Czcionki().size(); ++i) {
        DopiszCzcionke(rtf, static_cast<int>(i), tabele.Czcionki()[i]);
    }
    rtf += "}\r\n{\\colortbl ;";
    for (const TKolor& k : tabele.KoloryTabeli()) {
        rtf += "\\red" + QByteArray::number(k.r) + "\\green" + QByteArray::number(k.g) + "\\blue" +
               QByteArray::number(k.b) + ';';
    }
    rtf += "}\r\n\\pard";
    for (int tab : dokument.Tabulatory) {
        rtf += "\\tx" + QByteArray::number(tab * TwipsNaPunkt);
    }
    rtf += "\\f0\\fs" + QByteArray::number(dokument.Rozmiar * 2) + ' ';
    for (const TFragment& f : dokument.Fragmenty()) {
        const TStylTekstu& s = f.Styl;
        rtf += "{\\f" + QByteArray::number(s.Czcionka.isEmpty() ? 0 : tabele.IndeksCzcionki(s.Czcionka)) +
               "\\fs" + QByteArray::number((s.Rozmiar > 0 ? s.Rozmiar : dokument.Rozmiar) * 2) + "\\cf" +
               QByteArray::number(tabele.IndeksKoloru(s.Kolor));
        if (s.Pogrubiony) {
            rtf += "\\b";
        }
        if (s.Kursywa) {
            rtf += "\\i";
        }
        if (s.Podkreslony) {
            rtf += "\\ul";
        }
        rtf += ' ';
        DopiszTekst(rtf, f.Tekst);
        rtf += '}';
    }
    rtf += "\r\n}\r\n";
    return rtf;
}

} // namespace merkat
