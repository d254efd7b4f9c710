#pragma once

#include "core/shell/Kodowanie.h"

// A window environment without the main window: a window or a command is given this instead,
// and the test sees what it asked of the program (portfolios opened, programs started, reloads).

#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"
#include "core/shell/Proxy.h"
#include "gui/common/Wykonawca.h"
#include "gui/shell/OknoPortfela.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/UkladProgramu.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QWidget>

#include <memory>
#include <vector>

namespace merkat::test {

class TSrodowiskoTestowe final : public gui::ISrodowiskoOkien {
public:
    TSrodowiskoTestowe(const QString& katalogProgramu, IKomunikaty& komunikaty)
        : katalog_(katalogProgramu), komunikaty_(komunikaty),
          ustawienia_(QStringLiteral("Valdor"), QStringLiteral("MK")) {
        rodzic_.setObjectName(QStringLiteral("SrodowiskoTestowe"));
        obszar_ = new QMdiArea(&rodzic_);
    }
    ~TSrodowiskoTestowe() override {
        for (auto o = okna_.rbegin(); o != okna_.rend(); ++o) {
            o->reset();
        }
    }
    TSrodowiskoTestowe(const TSrodowiskoTestowe&) = delete;
    TSrodowiskoTestowe& operator=(const TSrodowiskoTestowe&) = delete;

    // The windows made once, from the registrations, as the program makes them.
    void UtworzOkna(const gui::TRejestr& rejestr = gui::Rejestr()) {
        // As the start-up does before it makes the windows: the day list of the update import
        // unscrambled into tmp/dats.ini, where the import window reads it.
        if (QFileInfo::exists(QDir(katalog_).filePath(QStringLiteral("dane/pobr.dat")))) {
            DekodujListeDni(katalog_);
        }
        for (const gui::TRejestracjaOkna* o : gui::OknaWKolejnosci(rejestr, gui::UkladProgramu())) {
            okna_.push_back(o->Utworz(*this));
        }
    }

    QString KatalogProgramu() const override { return katalog_; }
    TListKursow& Baza() override { return baza_; }
    IKomunikaty& Komunikaty() override { return komunikaty_; }
    const TRekordProxy& Proxy() const override { return proxy_; }
    QStringList& Banery() override { return banery_; }
    QSettings& MagazynUstawien() override { return ustawienia_; }
    QString Uzytkownik() const override { return NazwaUzytkownika; }
    QColor KolorPanelu() const override { return QColor(Qt::lightGray); }
    QColor KolorEdycji() const override { return QColor(Qt::white); }
    bool TekstNaPrzyciskach() const override { return Tekst; }
    QWidget* RodzicDialogow() override { return &rodzic_; }
    QWidget* OknoKlasy(const QMetaObject& klasa) const override {
        for (const auto& o : okna_) {
            if (o->metaObject() == &klasa) {
                return o.get();
            }
        }
        return nullptr;
    }

    QMdiSubWindow* DodajOknoPotomne(QWidget* okno) override {
        okno->setAttribute(Qt::WA_DeleteOnClose);
        return obszar_->addSubWindow(okno);
    }
    QList<QMdiSubWindow*> OknaPotomne() const override {
        return obszar_->subWindowList(QMdiArea::CreationOrder);
    }
    QMdiSubWindow* AktywneOkno() const override { return obszar_->currentSubWindow(); }
    void UaktywnijSasiednieOkno(bool nastepne) override {
        nastepne ? obszar_->activateNextSubWindow() : obszar_->activatePreviousSubWindow();
    }
    void UlozOknaKaskadowo() override { obszar_->cascadeSubWindows(); }
    bool ZamknijWszystkieOkna() override {
        ++ZamknieciaOkien;
        const QList<QMdiSubWindow*> dzieci = OknaPotomne();
        bool wszystkie = true;
        for (auto p = dzieci.rbegin(); p != dzieci.rend(); ++p) {
            wszystkie = (*p)->close() && wszystkie;
        }
        return wszystkie;
    }
    std::vector<gui::TOknoPortfela*> OknaPortfeli() const override {
        std::vector<gui::TOknoPortfela*> w;
        for (QMdiSubWindow* p : OknaPotomne()) {
            if (auto* o = qobject_cast<gui::TOknoPortfela*>(p->widget())) {
                w.push_back(o);
            }
        }
        return w;
    }
    gui::TOknoPortfela* AktywnyPortfel() const override {
        const QMdiSubWindow* p = AktywneOkno();
        return p ? qobject_cast<gui::TOknoPortfela*>(p->widget()) : nullptr;
    }
    void OtworzOkno(const QString& sciezka) override { Otwarte << sciezka; }
    void PrzeladujBaze(std::function<void(bool)> potem) override {
        ++Przeladowania;
        if (potem) {
            potem(WynikPrzeladowania);
        }
    }
    gui::TWykonawca& Wykonawca() override { return wykonawca_; }
    void ZastosujUstawienia() override { ++Zastosowania; }
    void UruchomProgram(const QString& program, const QString& katalog) override {
        Uruchomione << program + QStringLiteral(" w ") + katalog;
    }
    void ZamknijProgram() override { ++ZamknieciaProgramu; }

    // What the windows and commands asked for.
    QStringList Otwarte;
    QStringList Uruchomione;
    int Przeladowania = 0;
    int Zastosowania = 0;
    int ZamknieciaOkien = 0;
    int ZamknieciaProgramu = 0;
    // What they are told.
    bool WynikPrzeladowania = true;
    bool Tekst = false;
    QString NazwaUzytkownika = QStringLiteral("Jan");

private:
    QString katalog_;
    IKomunikaty& komunikaty_;
    QSettings ustawienia_;
    TListKursow baza_;
    TRekordProxy proxy_;
    QStringList banery_;
    QWidget rodzic_;
    QMdiArea* obszar_ = nullptr;
    std::vector<std::unique_ptr<QWidget>> okna_;
    gui::TWykonawca wykonawca_{komunikaty_};
};

} // namespace merkat::test
