#pragma once

// The smallest portfolio window the main window can hold: it loads a portfolio file into its
// TPlikPortfela and keeps it, so the main window's opening, backup, closing and saving can be
// driven before the real portfolio window exists.

#include "WsparcieOkien.h"

#include "core/common/Komunikaty.h"
#include "core/portfolio/PlikPortfela.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/OknoPortfela.h"
#include "support/BudowniczyPortfela.h"

#include <QCloseEvent>

namespace merkat::test {

class TOknoPortfelaTestowe final : public gui::TOknoPortfela {
    Q_OBJECT
public:
    using gui::TOknoPortfela::TOknoPortfela;

    void UstawTekstNaPrzyciskach(bool tekst) override { TekstNaPrzyciskach = tekst; }
    void UstawBaze(TListKursow& baza) override { Baza = &baza; }
    void OtworzPlik(const QString& sciezka) override {
        sciezka_ = sciezka;
        setWindowTitle(sciezka);
        portfel_.Wczytaj(sciezka, false);
    }
    void Zaladuj() override { ++Zaladowania; }
    QString Sciezka() const override { return sciezka_; }
    TPlikPortfela& Portfel() override { return portfel_; }
    bool MoznaZamknac() override {
        ++Pytania;
        return Zgoda;
    }
    void ZapiszBezPytania() override {
        portfel_.Zapisz(sciezka_);
        ++Zapisy;
    }
    void PokazDepozyty() override { ++PokazaniaDepozytow; }

    bool Zgoda = true;
    bool TekstNaPrzyciskach = false;
    TListKursow* Baza = nullptr;
    int Zaladowania = 0;
    int Pytania = 0;
    int Zapisy = 0;
    int PokazaniaDepozytow = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (MoznaZamknac()) {
            e->accept();
        } else {
            e->ignore();
        }
    }

private:
    TKomunikatyCiche komunikaty_;
    QString sciezka_;
    TPlikPortfela portfel_{komunikaty_};
};

// A small portfolio in dane/portfele/ of the root: a deposit and a purchase. Returns its path.
inline QString ZapiszPortfel(const TKatalogTestowy& root, const char* nazwa) {
    TKomunikatyCiche cisza;
    TPlikPortfela p(cisza);
    TBudowniczyPortfela(p).wplata("2004-01-05", 10000).zakup("PKOBP", "2004-02-02", 100, 25.0);
    const QString sciezka = root.Sciezka("dane/portfele/") + QString::fromUtf8(nazwa);
    p.Zapisz(sciezka);
    return sciezka;
}

// The program's registrations with this window as the portfolio window: the main window of a test
// opens portfolios in it, and the portfolio commands show.
inline gui::TOpcjeGlownegoOkna ZOknemPortfelaTestowym(gui::TOpcjeGlownegoOkna opcje = {}) {
    gui::TRejestr r = gui::Rejestr();
    r.OknaPortfela = {{[](gui::ISrodowiskoOkien&) -> std::unique_ptr<gui::TOknoPortfela> {
                           return std::make_unique<TOknoPortfelaTestowe>();
                       },
                       QStringLiteral("tests/gui/OknoPortfelaTestowe.h")}};
    opcje.Rejestr = std::move(r);
    return opcje;
}

} // namespace merkat::test
