// The import of real exchange data: every bossa.pl Metastock file of 2017 and every stooq.pl
// CSV file of the test data folder, into one new database.

#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/market/ListKursow.h"
#include "core/market/NotowaniaTekstoweImport.h"

#include <QDirIterator>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

QString Wse(const char* podfolder) {
    return QDir(N(MERKAT_WSE_DATA)).filePath(N(podfolder));
}

QStringList PlikiFolderu(const char* podfolder, const char* wzor) {
    QStringList w;
    const QDir dir(Wse(podfolder));
    for (const QString& nazwa : dir.entryList({N(wzor)}, QDir::Files, QDir::Name)) {
        w << dir.filePath(nazwa);
    }
    return w;
}

struct TOczekiwany {
    QString nazwa;
    double dzien = 0;
    double kurs = 0;
};

// The files' quotes read here on their own, plainly: name, day and close of each line.
std::vector<TOczekiwany> Zamkniecia(const QString& sciezka) {
    std::vector<TOczekiwany> w;
    const QStringList linie = QString::fromLatin1(CzytajPlik(sciezka)).split(QLatin1Char('\n'));
    const bool stooq = sciezka.endsWith(N(".csv"));
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QStringList pola = linie[i].trimmed().split(QLatin1Char(','));
        if (pola.size() < 6) {
            continue;
        }
        TOczekiwany o;
        if (stooq) {
            o.nazwa = QFileInfo(sciezka).completeBaseName().remove(N("_d")).toUpper();
            o.dzien = DniZDaty(QDate::fromString(pola[0], N("yyyy-MM-dd")));
            o.kurs = pola[4].toDouble();
        } else {
            o.nazwa = pola[0];
            o.dzien = DniZDaty(QDate::fromString(pola[1], N("yyyyMMdd")));
            o.kurs = pola[5].toDouble();
        }
        w.push_back(o);
    }
    return w;
}

class ImportWse : public ::testing::Test {
protected:
    struct TWspolne {
        TKatalogBazy k;
        QStringList pliki;
        TKomunikatyTestowe kom;
        TWynikImportuNotowan wynik;
        TListKursow lista;
        TKomunikatyTestowe komLadowania;
    };

    static void SetUpTestSuite() {
        if (!QFileInfo(Wse("bossa-mstall-2017")).isDir() || !QFileInfo(Wse("stooq-csv")).isDir()) {
            return;
        }
        w_ = std::make_unique<TWspolne>();
        w_->k.Nominaly("DS=1000\r\nPS=1000\r\nWZ=1000\r\nWS=1000\r\nIZ=1000\r\n");
        // bossa first: where both sources have a day (WIG20, WIG, FW20...), bossa's quote stays.
        w_->pliki = PlikiFolderu("bossa-mstall-2017", "*.mst") + PlikiFolderu("stooq-csv", "*.csv");
        std::vector<TPlikDoImportu> doImportu;
        for (const QString& p : w_->pliki) {
            doImportu.push_back({p, {}});
        }
        w_->wynik = ImportujNotowaniaTekstowe(w_->k.Kursy(), doImportu, w_->kom);
        w_->lista.Inicjuj();
        w_->lista.Laduj(w_->k.Wgpw(), w_->komLadowania);
    }
    static void TearDownTestSuite() { w_.reset(); }

    void SetUp() override {
        if (!w_) {
            GTEST_SKIP() << "no real market data in " << MERKAT_WSE_DATA;
        }
    }
    static double Kurs(const char* nazwa, const char* dzien, int* typ = nullptr) {
        int t = -1;
        bool znaleziony = false;
        const double k = w_->lista.KursNaDzien(N(nazwa), t, znaleziony, DzienZTekstu(dzien));
        if (typ != nullptr) {
            *typ = t;
        }
        return k;
    }

    static std::unique_ptr<TWspolne> w_;
};

std::unique_ptr<ImportWse::TWspolne> ImportWse::w_;

TEST_F(ImportWse, EveryFileIsTakenWithoutAMessage) {
    EXPECT_EQ(w_->pliki.size(), 73);
    EXPECT_TRUE(w_->kom.Cisza()) << w_->kom.Info.join(N("\n")).toStdString();
    EXPECT_TRUE(w_->wynik.Odrzucone.isEmpty());
    EXPECT_TRUE(w_->komLadowania.Cisza());
    ASSERT_EQ(w_->wynik.Papiery.size(), static_cast<std::size_t>(w_->pliki.size()));

    // Every line is merged or skipped as a day the database already had, and the database holds
    // each name and day once.
    QSet<QString> klucze;
    qint64 linii = 0;
    qint64 dopisane = 0;
    qint64 pominiete = 0;
    for (std::size_t i = 0; i < w_->wynik.Papiery.size(); ++i) {
        const TWynikPapieru& p = w_->wynik.Papiery[i];
        for (const TOczekiwany& o : Zamkniecia(p.Plik)) {
            klucze.insert(o.nazwa + QLatin1Char(' ') + QString::number(o.dzien));
            ++linii;
        }
        dopisane += p.Dopisane;
        pominiete += p.Pominiete;
    }
    EXPECT_EQ(dopisane + pominiete, linii);
    EXPECT_EQ(dopisane, klucze.size());
    qint64 wBazie = 0;
    for (const TKursyPapieru& p : w_->lista.Papiery()) {
        wBazie += p.Liczba();
    }
    EXPECT_EQ(wBazie, dopisane);
}

TEST_F(ImportWse, TheDatabaseAnswersWithTheFilesCloses) {
    // A sample of every file's lines: the first file with a name and day gave the stored close.
    QHash<QString, double> pierwsze;
    int sprawdzone = 0;
    for (const QString& plik : w_->pliki) {
        const std::vector<TOczekiwany> zamkniecia = Zamkniecia(plik);
        for (std::size_t i = 0; i < zamkniecia.size(); ++i) {
            const TOczekiwany& o = zamkniecia[i];
            const QString klucz = o.nazwa + QLatin1Char(' ') + QString::number(o.dzien);
            if (!pierwsze.contains(klucz)) {
                pierwsze.insert(klucz, o.kurs);
            }
            const int dzienTygodnia = DataZDni(o.dzien).dayOfWeek();
            if ((i % 41 != 0 && i + 1 != zamkniecia.size()) || o.kurs <= 0 || dzienTygodnia > 5) {
                continue;
            }
            int typ = -1;
            bool znaleziony = false;
            const double kurs = w_->lista.KursNaDzien(o.nazwa, typ, znaleziony, o.dzien);
            // Bonds are answered in money per bond: per cent of the nominal 1000.
            const double oczekiwany = pierwsze.value(klucz) * (typ == TypObligacji ? 10.0 : 1.0);
            EXPECT_NEAR(kurs, oczekiwany, 1e-9 * oczekiwany)
                << o.nazwa.toStdString() << " " << TekstDaty(o.dzien).toStdString();
            ++sprawdzone;
        }
    }
    EXPECT_GT(sprawdzone, 5000);
}

TEST_F(ImportWse, NamedSamplesAndKinds) {
    int typ = -1;
    // WIG20 of the last 2017 session (bossa and stooq agree), of a stooq-only day after it and of
    // 1991, before bossa's series starts.
    EXPECT_EQ(Kurs("WIG20", "2017-05-26", &typ), 2326.28);
    EXPECT_EQ(typ, TypAkcji);
    EXPECT_EQ(Kurs("WIG20", "2025-09-25"), 2797.79);
    EXPECT_EQ(Kurs("WIG20", "2025-09-27"), 2797.79); // a Saturday: Friday's close
    EXPECT_EQ(Kurs("WIG20", "1991-04-23"), 95.7);
    // PZU's history in its split-adjusted prices: 36.00 at the 2010 debut, not the 360 it traded at.
    EXPECT_EQ(Kurs("PZU", "2010-05-13"), 35.7);
    EXPECT_EQ(Kurs("PZU", "2015-09-01"), 42.71);
    const TKursyPapieru& pzu = w_->lista.Papiery()[static_cast<std::size_t>(w_->lista.Indeks(N("PZU")))];
    for (std::size_t i = 1; i < pzu.Kursy.size(); ++i) {
        EXPECT_LT(pzu.Kursy[i].Kurs / pzu.Kursy[i - 1].Kurs, 2.0)
            << TekstDaty(pzu.Kursy[i].Data).toStdString();
    }
    // A bond: 99.40 % of the nominal 1000.
    EXPECT_DOUBLE_EQ(Kurs("DS1019", "2008-12-22", &typ), 994);
    EXPECT_EQ(typ, TypObligacji);
    // OK bonds are always 1000 nominal.
    Kurs("OK0419", "2017-05-24", &typ);
    EXPECT_EQ(typ, TypObligacji);
    // The WIG20 futures: bossa's continuous series wins over stooq's where both have the day.
    EXPECT_EQ(Kurs("FW20", "1998-01-20", &typ), 1803);
    EXPECT_EQ(typ, TypKontraktow);
    EXPECT_EQ(Kurs("FW20", "2021-04-09"), 1974);
    Kurs("FW20M1720", "2017-05-26", &typ);
    EXPECT_EQ(typ, TypKontraktow);
    Kurs("UNIMOT-PDA", "2017-03-10", &typ);
    EXPECT_EQ(typ, TypAkcji);
}

TEST_F(ImportWse, BothFilesAreInDayOrderAndAgree) {
    const auto bazy = Rekordy<TKursBazy>(CzytajPlik(w_->k.Wgpw()));
    const auto pelne = Rekordy<TKursPelny>(CzytajPlik(w_->k.Plik("wgpw_all.dat")));
    ASSERT_EQ(bazy.size(), pelne.size());
    for (std::size_t i = 0; i < bazy.size(); ++i) {
        if (i > 0 && bazy[i].Data < bazy[i - 1].Data) {
            ADD_FAILURE() << "wgpw.dat out of day order at record " << i;
            break;
        }
        if (!bazy[i].Nazwa.RownyTekst(pelne[i].Nazwa) || bazy[i].Data != pelne[i].Data ||
            bazy[i].Kurs != pelne[i].Zamkniecie || bazy[i].Typ != pelne[i].KopiaTypu) {
            ADD_FAILURE() << "the files differ at record " << i;
            break;
        }
    }
    // Each company's file holds its own history.
    EXPECT_EQ(QFileInfo(w_->k.Plik("KGHM.kur")).size(), 4978 * 96);
}

} // namespace
} // namespace merkat::test
