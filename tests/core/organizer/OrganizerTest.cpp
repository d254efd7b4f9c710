#include "core/organizer/Organizer.h"

#include "core/common/Pliki.h"
#include "core/organizer/Kalendarz.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

const QDate Dzien(2026, 12, 8);
constexpr int Slot5 = 5; // "08:30 - 09:00"

const TKomorka& KomorkaDnia(const TKalendarz& k, const QDate& dzien) {
    for (const TKomorka& c : k.Komorki()) {
        if (c.Data == dzien) {
            return c;
        }
    }
    throw std::logic_error("day not in the grid");
}

class Organizer : public ::testing::Test {
protected:
    QString Plik(const QString& nazwa) const {
        return QDir(dir_.path()).filePath(QStringLiteral("dane/") + nazwa);
    }
    void Zapisz(const QString& nazwa, const QByteArray& dane) {
        QDir().mkpath(QFileInfo(Plik(nazwa)).absolutePath());
        ZapiszAtomowo(Plik(nazwa), dane);
    }
    QByteArray Tresc(const QString& nazwa) const {
        QFile f(Plik(nazwa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    // A fresh organizer over the files, as at the next start, showing the day.
    std::unique_ptr<TOrganizer> Nowy(const QDate& dzien = Dzien) {
        auto o = std::make_unique<TOrganizer>(dir_.path(), kom_);
        o->Wczytaj();
        o->InsertDay(dzien);
        return o;
    }

    QTemporaryDir dir_;
    TKomunikatyTestowe kom_;
};

TEST_F(Organizer, AnEntryWithSeveralLinesSurvivesSaveAndReload) {
    auto o = Nowy();
    o->WybierzSlot(Slot5);
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Walne zgromadzenie"),
                              QStringLiteral("Sala 2\r\nGodz. 9\r\n\r\nKoniec"), 3));
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray("[20261208_5N]=Walne zgromadzenie\r\n"
                                                                 "[20261208_5W]=Sala 2\vGodz. 9\v\vKoniec\r\n"
                                                                 "[20261208_5T]=3\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_5\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("infos.dat")), QByteArray("20261208_5\r\n"));

    const auto ponownie = Nowy();
    const TSlot& s = ponownie->Sloty()[Slot5];
    EXPECT_TRUE(s.Wypelniony);
    EXPECT_EQ(s.Temat, QStringLiteral("Walne zgromadzenie"));
    EXPECT_EQ(s.Tekst, QStringLiteral("Sala 2\r\nGodz. 9\r\n\r\nKoniec"));
    EXPECT_EQ(s.Typ, 3);
    EXPECT_TRUE(s.MaIkone());
    // Another day has nothing in that slot.
    ponownie->InsertDay(Dzien.addDays(1));
    EXPECT_FALSE(ponownie->Sloty()[Slot5].Wypelniony);
    EXPECT_TRUE(kom_.Cisza());
}

TEST_F(Organizer, SavingASlotTwiceLeavesOneSetOfLinesAndOneMarker) {
    // Lines of other entries and foreign lines stay; names in the file may differ in case.
    Zapisz(QStringLiteral("kalendarz.dat"), "[20261208_5n]=stary\r\nobcy\r\n[20261208_5w]=x\r\n"
                                            "[20261208_6N]=inny\r\n[20261208_5t]=0\r\n");
    auto o = Nowy();
    EXPECT_EQ(o->Sloty()[Slot5].Temat, QStringLiteral("stary"));
    o->WybierzSlot(Slot5);
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Pierwszy"), QStringLiteral("a"), 1));
    // Qt's editors break lines with LF alone; the break is kept, not dropped.
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Drugi"), QStringLiteral("b\nc"), 2));
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray("obcy\r\n[20261208_6N]=inny\r\n"
                                                                 "[20261208_5N]=Drugi\r\n"
                                                                 "[20261208_5W]=b\vc\r\n"
                                                                 "[20261208_5T]=2\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_5\r\n"));
    EXPECT_EQ(o->Sloty()[Slot5].Tekst, QStringLiteral("b\r\nc"));
}

TEST_F(Organizer, BlankSlotsStayEmptyAndAMissingOrForeignTypeShowsNoIcon) {
    Zapisz(QStringLiteral("kalendarz.dat"), "[20261208_0N]=  \r\n[20261208_0W]= \v \r\n[20261208_0T]=1\r\n"
                                            "[20261208_1N]=Bez typu\r\n"
                                            "[20261208_2W]=Tylko tekst\r\n[20261208_2T]=zly\r\n"
                                            "[20261208_3N]=Obcy typ\r\n[20261208_3T]=7\r\n");
    const auto o = Nowy();
    const auto& s = o->Sloty();
    EXPECT_FALSE(s[0].Wypelniony); // topic and text both blank
    EXPECT_TRUE(s[1].Wypelniony);
    EXPECT_EQ(s[1].Typ, -1); // no T line
    EXPECT_TRUE(s[2].Wypelniony);
    EXPECT_EQ(s[2].Temat, QString());
    EXPECT_EQ(s[2].Typ, -1); // a T that is no number
    EXPECT_EQ(s[3].Typ, 7);
    EXPECT_FALSE(s[3].MaIkone());
}

TEST_F(Organizer, TheDialogRefusesABlankTopicOrNoTypeAndWritesNothing) {
    auto o = Nowy();
    EXPECT_FALSE(o->ZapiszWpis(QStringLiteral("Temat"), QStringLiteral("t"), 0)); // no slot selected
    EXPECT_TRUE(kom_.Cisza());
    o->WybierzSlot(Slot5);
    EXPECT_FALSE(o->ZapiszWpis(QStringLiteral("  "), QStringLiteral("t"), 0));
    EXPECT_FALSE(o->ZapiszWpis(QStringLiteral("Temat"), QStringLiteral("t"), -1));
    EXPECT_FALSE(o->ZapiszWpis(QStringLiteral("|"), QStringLiteral("t"), 0)); // "|" cannot be typed
    const QString komunikat =
        QStringLiteral("Musisz podać temat, który będzie identyfikowany z wiadomością,\r\n"
                       "oraz typ danej informacji!");
    EXPECT_EQ(kom_.Info, (QStringList{komunikat, komunikat, komunikat}));
    EXPECT_FALSE(QFile::exists(Plik(QStringLiteral("kalendarz.dat"))));
    EXPECT_FALSE(o->ListaNieprzeczytanych().Zawiera(KluczWpisu(Dzien, Slot5)));
}

TEST_F(Organizer, DeletingAnEntryRemovesItsLinesAndMarkersSoTheCalendarForgetsIt) {
    auto o = Nowy();
    EXPECT_FALSE(o->UsunWpis());
    EXPECT_EQ(kom_.Info, QStringList{QStringLiteral("Musisz zaznaczyć usuwaną wiadomość!")});
    EXPECT_FALSE(QFile::exists(Plik(QStringLiteral("kalendarz.dat"))));

    o->WybierzSlot(Slot5);
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Spotkanie"), QString(), 3));
    o->WybierzSlot(6);
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Zostaje"), QString(), 0));
    TKalendarz k(o.get(), Dzien);
    k.Pokaz();
    EXPECT_EQ(KomorkaDnia(k, Dzien).StatusWpisow, Nieprzeczytane);

    o->WybierzSlot(Slot5);
    ASSERT_TRUE(o->UsunWpis());
    EXPECT_FALSE(o->Sloty()[Slot5].Wypelniony);
    EXPECT_TRUE(o->PoleInformacji().Pusty());
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")),
              QByteArray("[20261208_6N]=Zostaje\r\n[20261208_6W]=\r\n[20261208_6T]=0\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_6\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("infos.dat")), QByteArray("20261208_6\r\n"));
    o->WybierzSlot(6);
    ASSERT_TRUE(o->UsunWpis());
    k.Pokaz();
    EXPECT_EQ(KomorkaDnia(k, Dzien).StatusWpisow, BrakInformacji);
}

TEST_F(Organizer, SelectingASlotShowsItsTopicAndText) {
    auto o = Nowy();
    EXPECT_EQ(o->PodpisPanelu(), QStringLiteral("INFORMACJA"));
    o->WybierzSlot(Slot5);
    ASSERT_TRUE(o->ZapiszWpis(QStringLiteral("Temat"), QStringLiteral("Linia 1\nLinia 2"), 1));
    o->WybierzSlot(0);
    o->WybierzSlot(Slot5);
    EXPECT_EQ(o->PodpisPanelu(), QStringLiteral("08:30 - 09:00"));
    const TDokument& d = o->PoleInformacji().Dokument;
    EXPECT_EQ(d.Czcionka, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d.Rozmiar, 8);
    ASSERT_EQ(d.Fragmenty().size(), 2u);
    EXPECT_EQ(d.Fragmenty()[0].Tekst, QStringLiteral("Temat"));
    EXPECT_TRUE(d.Fragmenty()[0].Styl.Podkreslony);
    EXPECT_EQ(d.Fragmenty()[0].Styl.Kolor, Kolory::Niebieski);
    EXPECT_EQ(d.Fragmenty()[1].Tekst, QStringLiteral("\r\nLinia 1\r\nLinia 2\r\n\r\n"));
    EXPECT_EQ(d.Fragmenty()[1].Styl.Kolor, Kolory::Czarny);

    TEdycjaWpisu e;
    ASSERT_TRUE(o->PrzygotujEdycje(e));
    EXPECT_EQ(e.Naglowek, QStringLiteral("2026-12-08 08:30 - 09:00"));
    EXPECT_EQ(e.Temat, QStringLiteral("Temat"));

    // The day buttons show the next day and refresh the pane for the same slot, now empty.
    o->NastepnyDzien();
    EXPECT_EQ(o->Dzien(), Dzien.addDays(1));
    EXPECT_EQ(o->Naglowek(), QStringLiteral("DZIEŃ: środa, 9 grudnia 2026 r."));
    EXPECT_EQ(o->WybranySlot(), Slot5);
    EXPECT_TRUE(o->PoleInformacji().Pusty());
    o->PoprzedniDzien();
    EXPECT_EQ(o->PoleInformacji().Dokument.Fragmenty().size(), 2u);
}

TEST_F(Organizer, NewsOfADayArePairsOfLinesSortedByTitle) {
    auto o = Nowy();
    EXPECT_TRUE(o->Wiadomosci().empty()); // no news file

    // Titles in Polish order; an odd last line is a title with an empty body.
    Zapisz(QStringLiteral("news/20261208.dat"), "Zysk\r\nTre\x9c\xe6 1\vdalej\r\n"
                                                "\xa3\xf3\x64\x9f\r\n{\\rtf1 tekst}\r\n"
                                                "Akcje\r\n");
    o->InsertDay(Dzien);
    ASSERT_EQ(o->Wiadomosci().size(), 3u);
    EXPECT_EQ(o->Wiadomosci()[0].Tytul, QStringLiteral("Akcje"));
    EXPECT_EQ(o->Wiadomosci()[0].Tresc, QString());
    EXPECT_EQ(o->Wiadomosci()[1].Tytul, QStringLiteral("Łódź"));
    EXPECT_EQ(o->Wiadomosci()[2].Tytul, QStringLiteral("Zysk"));
    EXPECT_EQ(o->TrescWiadomosci(2), QStringLiteral("Treść 1\r\ndalej"));
    for (const TWiadomosc& w : o->Wiadomosci()) {
        EXPECT_EQ(w.Odliczanie, 5);
    }

    o->WybierzWiadomosc(2);
    ASSERT_EQ(o->PoleInformacji().Dokument.Fragmenty().size(), 1u);
    EXPECT_TRUE(o->PoleInformacji().Dokument.Fragmenty()[0].Styl.Podkreslony);
    EXPECT_TRUE(o->PoleInformacji().TrescRtf.isEmpty());
    o->WybierzWiadomosc(1);
    EXPECT_TRUE(o->PoleInformacji().Dokument.Pusty());
    EXPECT_EQ(o->PoleInformacji().TrescRtf, QStringLiteral("{\\rtf1 tekst}"));

    // A day without a file empties the list again.
    o->InsertDay(Dzien.addDays(1));
    EXPECT_TRUE(o->Wiadomosci().empty());
    EXPECT_EQ(o->WybranaWiadomosc(), -1);
    EXPECT_TRUE(kom_.Cisza());
}

TEST_F(Organizer, TheSelectedNewsItemCountsDownThenTurnsReadAndIsSavedAtClose) {
    Zapisz(QStringLiteral("news/20261208.dat"), "A\r\nx\r\nB\r\ny\r\n");
    auto o = Nowy();
    EXPECT_FALSE(o->TykniecieR()); // nothing selected: nothing counts
    EXPECT_EQ(o->Wiadomosci()[0].Odliczanie, 5);
    o->WybierzWiadomosc(1);
    // Five ticks bring 5 down to 0 and the item stays bold; the sixth marks it read.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(o->TykniecieR());
        EXPECT_TRUE(o->Nieprzeczytana(1));
    }
    EXPECT_EQ(o->Wiadomosci()[1].Odliczanie, 0);
    EXPECT_TRUE(o->TykniecieR());
    EXPECT_FALSE(o->Nieprzeczytana(1));
    EXPECT_TRUE(o->Nieprzeczytana(0));
    EXPECT_EQ(o->Wiadomosci()[1].Odliczanie, -1);
    EXPECT_FALSE(o->TykniecieR()); // done: no further action

    // Shown anew, the item counts down again; reaching 0 keeps one key, not two.
    o->InsertDay(Dzien);
    o->WybierzWiadomosc(1);
    for (int i = 0; i < 6; ++i) {
        o->TykniecieR();
    }
    EXPECT_EQ(o->ListaPrzeczytanych().Klucze(), QStringList{QStringLiteral("2026-12-08B")});

    // The context menu.
    o->UstawNieprzeczytana(1);
    EXPECT_TRUE(o->Nieprzeczytana(1));
    EXPECT_EQ(o->Wiadomosci()[1].Odliczanie, 5);
    o->UstawPrzeczytana(0);
    EXPECT_FALSE(o->Nieprzeczytana(0));
    EXPECT_EQ(o->Wiadomosci()[0].Odliczanie, -1);

    EXPECT_FALSE(QFile::exists(Plik(QStringLiteral("rdkal.dat"))));
    ASSERT_TRUE(o->Zamknij());
    EXPECT_EQ(Tresc(QStringLiteral("rdkal.dat")), QByteArray("2026-12-08A\r\n"));
    EXPECT_FALSE(Nowy()->Nieprzeczytana(0));
}

TEST_F(Organizer, HeaderButtonsToggleTheUnreadMarkersOnly) {
    Zapisz(QStringLiteral("infos.dat"), "20261208_K\r\n");
    Zapisz(QStringLiteral("notreaded.dat"), "20261208_K\r\n");
    auto o = Nowy();
    bool nieprzeczytane = true;
    ASSERT_TRUE(o->PrzelaczWiadomosciDnia(&nieprzeczytane));
    EXPECT_FALSE(nieprzeczytane);
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray());
    EXPECT_TRUE(o->ListaInformacji().Zawiera(QStringLiteral("20261208_K")));
    ASSERT_TRUE(o->PrzelaczWiadomosciDnia(&nieprzeczytane));
    EXPECT_TRUE(nieprzeczytane);

    // Without a selected slot the entry button changes no list but still writes the files.
    ASSERT_TRUE(o->PrzelaczWpis());
    EXPECT_EQ(o->ListaNieprzeczytanych().Klucze(), QStringList{QStringLiteral("20261208_K")});
    EXPECT_EQ(Tresc(QStringLiteral("kalendarz.dat")), QByteArray());
    o->WybierzSlot(35);
    ASSERT_TRUE(o->PrzelaczWpis(&nieprzeczytane));
    EXPECT_TRUE(nieprzeczytane);
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_K\r\n20261208_35\r\n"));
}

TEST_F(Organizer, TheCalendarButtonReloadsTheUnreadMarkers) {
    auto o = Nowy();
    o->PrzeladujNieprzeczytane(); // no file: the list stays
    EXPECT_TRUE(o->ListaNieprzeczytanych().Klucze().isEmpty());
    Zapisz(QStringLiteral("notreaded.dat"), "20261209_K\r\n");
    o->PrzeladujNieprzeczytane();
    EXPECT_EQ(o->ListaNieprzeczytanych().Klucze(), QStringList{QStringLiteral("20261209_K")});
}

TEST_F(Organizer, DamagedOrUnwritableFilesAreReportedWithTheirText) {
    // A news "file" that is a folder cannot be read; a list that is too large is refused.
    QDir().mkpath(Plik(QStringLiteral("news/20261208.dat")));
    QDir().mkpath(Plik(QString()));
    QFile duzy(Plik(QStringLiteral("kalendarz.dat")));
    ASSERT_TRUE(duzy.open(QIODevice::WriteOnly));
    ASSERT_TRUE(duzy.resize(MaksRozmiarPlikuOrganizera + 1));
    duzy.close();
    auto o = Nowy();
    EXPECT_EQ(kom_.Bledy.size(), 2u);
    EXPECT_TRUE(o->ListaKalendarza().Linie().isEmpty());
    EXPECT_TRUE(o->Wiadomosci().empty());
    for (const auto& b : kom_.Bledy) {
        EXPECT_FALSE(b.tekst.isEmpty());
    }

    // The calendar file's folder cannot be made when dane/ is a plain file.
    QTemporaryDir inny;
    ZapiszAtomowo(QDir(inny.path()).filePath(QStringLiteral("dane")), "x");
    TKomunikatyTestowe kom;
    TOrganizer zly(inny.path(), kom);
    zly.Wczytaj();
    zly.InsertDay(Dzien);
    zly.WybierzSlot(0);
    EXPECT_FALSE(zly.ZapiszWpis(QStringLiteral("T"), QString(), 0));
    ASSERT_EQ(kom.Bledy.size(), 1u);
    EXPECT_TRUE(kom.Bledy[0].tekst.contains(QStringLiteral("dane")));
    EXPECT_FALSE(zly.Zamknij());
}

TEST_F(Organizer, TheImportInstallsANewsFileAndMarksItsDayOnce) {
    auto o = Nowy();
    QTemporaryDir bz;
    const QString kal = QDir(bz.path()).filePath(QStringLiteral("20261208_sesja.kal"));
    ZapiszAtomowo(kal, "Sesja\r\nTre\x9c\xe6\r\n");
    EXPECT_EQ(ZainstalujWiadomosci(dir_.path(), kal, *o), Dzien);
    EXPECT_FALSE(QFile::exists(kal));
    EXPECT_EQ(Tresc(QStringLiteral("news/20261208.dat")), QByteArray("Sesja\r\nTre\x9c\xe6\r\n"));
    // A second package for the day replaces the file; the marker stays single.
    ZapiszAtomowo(kal, "Inna\r\n\r\n");
    ZainstalujWiadomosci(dir_.path(), kal, *o);
    o->ZapiszZnaczniki();
    EXPECT_EQ(Tresc(QStringLiteral("notreaded.dat")), QByteArray("20261208_K\r\n"));
    EXPECT_EQ(Tresc(QStringLiteral("infos.dat")), QByteArray("20261208_K\r\n"));
    o->Pokaz();
    ASSERT_EQ(o->Wiadomosci().size(), 1u);
    EXPECT_EQ(o->Wiadomosci()[0].Tytul, QStringLiteral("Inna"));

    // A name that does not begin with a real day is refused before anything is written.
    for (const char* nazwa : {"2026120x.kal", "20261332.kal", "..kal"}) {
        const QString zly = QDir(bz.path()).filePath(QString::fromLatin1(nazwa));
        ZapiszAtomowo(zly, "T\r\nB\r\n");
        EXPECT_THROW(ZainstalujWiadomosci(dir_.path(), zly, *o), TBladWeWy) << nazwa;
        EXPECT_TRUE(QFile::exists(zly));
    }
    EXPECT_EQ(QDir(Plik(QStringLiteral("news"))).entryList(QDir::Files),
              QStringList{QStringLiteral("20261208.dat")});
    EXPECT_EQ(o->ListaNieprzeczytanych().Klucze(), QStringList{QStringLiteral("20261208_K")});
}

} // namespace
} // namespace merkat
