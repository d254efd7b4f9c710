#include "core/common/NumeryBledow.h"

#include <array>

namespace merkat {

std::span<const TBlad> TabelaBledow() {
    static constexpr std::array Tabela = {
        Blad::ZapisNaglowka,     Blad::ZapisOpisu,
        Blad::OdczytNaglowka,    Blad::OdczytOpisu,
        Blad::DaneProgramu,      Blad::UstawieniaKonwersji,
        Blad::UsunieciePapieru,  Blad::ModyfikacjaTransakcji,
        Blad::UsuniecieOperacji, Blad::Drukowanie,
        Blad::BrakDrukarki,      Blad::BrakPlikuTabeli,
        Blad::Archiwizacja,      Blad::ImportArchiwum,
        Blad::Konwersja,         Blad::LadowanieBazy,
        Blad::PrzeladowanieBazy, Blad::StanBazy,
        Blad::KonwersjaLiczby,
    };
    return Tabela;
}

QString TekstBleduWykresu(const QString& tekstBledu) {
    return QStringLiteral("BŁĄD: ") + tekstBledu + QLatin1Char('!');
}

QString TekstBleduWewnetrznego(const QString& tekstWyjatku) {
    return QStringLiteral("Wystąpił błąd wewnętrzny: ") + tekstWyjatku;
}

QString NumerBleduWewnetrznego() {
    return QStringLiteral("MK001\rProsimy o informację: ") + QString::fromUtf8(AdresWsparcia);
}

} // namespace merkat
