// The range-limiting window driven through its real controls and its command, on a full history
// of three months the test writes: the listing, the limit to one month, the restore, the refusal.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "gui/market/FormClean.h"
#include "support/KomunikatyTestowe.h"

#include <QListView>
#include <QProgressBar>
#include <QPushButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

template <typename TRekord> QByteArray Bajty(const std::vector<TRekord>& r) {
    QByteArray b(static_cast<qsizetype>(r.size() * TRekord::Rozmiar), '\0');
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TRekord::Rozmiar);
    }
    return b;
}

double Dzien(int rok, int miesiac, int dzien) {
    return DniZDaty(QDate(rok, miesiac, dzien));
}

// Two securities quoted on the 5th and 20th of January, February and March 2004; the loaded
// database holds March only. Each full record's close is its month times 10 plus its day.
struct TRoot {
    TKatalogTestowy root;
    std::vector<TKursPelny> pelne;
    QByteArray marzec;

    TRoot() {
        std::vector<TKursBazy> baza;
        for (int m = 1; m <= 3; ++m) {
            for (int d : {5, 20}) {
                for (const char* n : {"PKO", "KGHM"}) {
                    const double c = m * 10 + d;
                    pelne.push_back(KursPelnyDnia(TNapis16(QString::fromLatin1(n)), Dzien(2004, m, d), c - 1,
                                                  c + 1, c - 2, c, 1000, 'A'));
                    if (m == 3) {
                        baza.push_back(
                            KursBazyDnia(TNapis16(QString::fromLatin1(n)), Dzien(2004, m, d), c, 'A'));
                    }
                }
            }
        }
        test::ZapiszPlik(root.Sciezka("dane/kursy/wgpw_all.dat"), Bajty(pelne));
        marzec = Bajty(baza);
        test::ZapiszPlik(root.Sciezka("dane/kursy/wgpw.dat"), marzec);
    }
    QByteArray Baza() const { return test::CzytajPlik(root.Sciezka("dane/kursy/wgpw.dat")); }
};

QStringList Miesiace(QWidget* okno) {
    QStringList w;
    const QAbstractItemModel* m = Dziecko<QListView>(okno, "CheckListBox")->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex x = m->index(i, 0);
        w << (x.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("[x] ")
                                                                : QStringLiteral("[ ] ")) +
                 x.data().toString();
    }
    return w;
}

void Zaznacz(QWidget* okno, std::initializer_list<bool> ktore) {
    QAbstractItemModel* m = Dziecko<QListView>(okno, "CheckListBox")->model();
    int i = 0;
    for (bool z : ktore) {
        m->setData(m->index(i++, 0), static_cast<int>(z ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
}

// The runner is idle again and the action buttons are back on.
bool Gotowe(TSrodowiskoTestowe& s, QWidget* okno) {
    return !s.Wykonawca().Pracuje() && Dziecko<QPushButton>(okno, "ButtonClean")->isEnabled();
}

} // namespace

class TestFormClean : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ListsTheMonthsLimitsToOneAndRestoresThroughTheCommand();
    void NothingTickedOrNoHistoryIsRefusedAndNothingReloads();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormClean::ListsTheMonthsLimitsToOneAndRestoresThroughTheCommand() {
    TRoot r;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(r.root.Root(), kom);
    s.UtworzOkna();
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Zakres danych..."));
    QVERIFY(p);

    QStringList listaPo, poOgraniczeniu;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        test::Kliknij(w, "ButtonLoad");
        QTRY_VERIFY(Gotowe(s, w));
        listaPo = Miesiace(w);
        // Only February.
        Zaznacz(w, {false, true, false});
        test::Kliknij(w, "ButtonClean");
        QTRY_VERIFY(Gotowe(s, w));
        test::Kliknij(w, "ButtonLoad");
        QTRY_VERIFY(Gotowe(s, w));
        poOgraniczeniu = Miesiace(w);
        test::Zrzut(w, QStringLiteral("zakres.png"));
        test::Kliknij(w, "BitBtn1");
    });
    p->Wykonaj(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(listaPo,
             (QStringList{QStringLiteral("[ ] 2004 01 (styczeń)"), QStringLiteral("[ ] 2004 02 (luty)"),
                          QStringLiteral("[x] 2004 03 (marzec)")}));
    QCOMPARE(poOgraniczeniu,
             (QStringList{QStringLiteral("[ ] 2004 01 (styczeń)"), QStringLiteral("[x] 2004 02 (luty)"),
                          QStringLiteral("[ ] 2004 03 (marzec)")}));
    QCOMPARE(s.Przeladowania, 1);
    // Exactly the four February quotes, in the order of the full history, at their close.
    std::vector<TKursBazy> luty;
    for (const TKursPelny& k : r.pelne) {
        if (DataZDni(k.Data).month() == 2) {
            luty.push_back(KursBazyDnia(k.Nazwa, k.Data, k.Zamkniecie, k.KopiaTypu));
        }
    }
    QCOMPARE(r.Baza(), Bajty(luty));

    // Restored: March again, and the window shown anew starts with an empty list.
    TAutomat drugi;
    drugi.Potem([&](QWidget* w) {
        QCOMPARE(Miesiace(w), QStringList());
        test::Kliknij(w, "ButtonLoad");
        QTRY_VERIFY(Gotowe(s, w));
        Zaznacz(w, {false, false, true});
        test::Kliknij(w, "ButtonClean");
        QTRY_VERIFY(Gotowe(s, w));
        test::Kliknij(w, "BitBtn1");
    });
    p->Wykonaj(s);
    QVERIFY2(drugi.Gotowe(), qPrintable(drugi.Opis()));
    QCOMPARE(r.Baza(), r.marzec);
    QCOMPARE(s.Przeladowania, 2);
    QVERIFY(!r.root.Jest("dane/kursy/wgpw.~at"));
    QVERIFY(kom.Cisza());
}

void TestFormClean::NothingTickedOrNoHistoryIsRefusedAndNothingReloads() {
    TRoot r;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(r.root.Root(), kom);
    TFormClean okno(s, s.RodzicDialogow());
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        test::Kliknij(w, "ButtonLoad");
        QTRY_VERIFY(Gotowe(s, w));
        Zaznacz(w, {false, false, false});
        test::Kliknij(w, "ButtonClean");
        QTRY_VERIFY(Gotowe(s, w));
        QFile::remove(r.root.Sciezka("dane/kursy/wgpw_all.dat"));
        test::Kliknij(w, "ButtonLoad");
        QTRY_VERIFY(Gotowe(s, w));
        test::Kliknij(w, "BitBtn1");
    });
    okno.Pokaz();
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QVERIFY(!okno.ZmienionoBaze());
    QCOMPARE(kom.Info, (QStringList{QStringLiteral("Musisz zaznaczyć przynajmniej jeden miesiąc!"),
                                    QStringLiteral("Brak notowań!")}));
    QCOMPARE(r.Baza(), r.marzec);
}

void TestFormClean::TheControlsAreNamedForScreenReaders() {
    TRoot r;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(r.root.Root(), kom);
    TFormClean okno(s);
    QCOMPARE(test::BezNazwyDostepnej(&okno).join(QStringLiteral(", ")), QString());
    QCOMPARE(test::NazwaDostepna(Dziecko<QListView>(&okno, "CheckListBox")),
             QStringLiteral("Wybierz kursy, które chcesz ładować"));
}

MERKAT_TEST_OKIEN(TestFormClean)
#include "TestFormClean.moc"
