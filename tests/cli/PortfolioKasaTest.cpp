// Entering cash operations and initial securities through merkat-cli: the ledger, the
// transactions and the holdings after each happy path against a golden transcript, and every
// refusal with its message, exit code 1 (2 for a usage error) and the file left byte for byte.

#include "core/common/Daty.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// Emerytura, founded 2004-01-02 with 2000,00: an initial PKO holding, a purchase, an own
// deposit, and a futures position opened and closed at a profit. Its ledger, numbered as
// "portfolio ledger" lists it:
//   1 Saldo początkowe  2 Zakup papierów  3 Wpłata własna  4 Otwarcie długiej pozycji
//   5 Zamknięcie długiej pozycji  6 Rozliczenie kontraktu
class TRootWpisow {
public:
    TRootWpisow() {
        e.Kursy({Notowanie("PKO", "2005-06-10", 12), Notowanie("KGHM", "2004-03-01", 40),
                 Notowanie("FW20M05", "2005-06-10", 1100, 'F')});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Emerytura"_s;
        p.ProwLinA = 0.39;
        p.ProwLinF = 9;
        p.PosPapiery.Dodaj(
            Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9));
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        p.PosPapiery.Dodaj(Kontrakt("FW20M05", "2005-03-01", "Otwarcie długiej pozycji", 1, 1000, 0, 10, 10));
        p.PosPapiery.Dodaj(
            Kontrakt("FW20M05", "2005-04-01", "Zamknięcie długiej pozycji", 1, 1100, 0, 10, 10));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-02-10", "Wpłata własna", 0, 1000, false, "z pensji"));
        QDir().mkpath(QDir(e.baza.Root()).filePath(u"dane/portfele"_s));
        plik = QDir(e.baza.Root()).filePath(u"dane/portfele/Emerytura.prt"_s);
        EXPECT_TRUE(p.Zapisz(plik));
        bajty = CzytajPlik(plik);
    }

    // merkat-cli [--yes] portfolio COMMAND... FILE --today 2005-06-15 OPTIONS
    TWynikCli Cli(const QStringList& polecenie, const QStringList& opcje = {}, bool tak = false) const {
        QStringList a{u"--root"_s, e.baza.Root()};
        if (tak) {
            a << u"--yes"_s;
        }
        return UruchomCli(a + QStringList{u"portfolio"_s} + polecenie +
                          QStringList{plik, u"--today"_s, u"2005-06-15"_s} + opcje);
    }
    // The command's stderr, then the lists after it.
    QString Przebieg(const QStringList& polecenie, const QStringList& opcje, const QStringList& listy) const {
        const TWynikCli w = Cli(polecenie, opcje, true);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString());
        QString t =
            u"$ portfolio "_s + polecenie.join(u' ') + u" FILE "_s + opcje.join(u' ') + u"\n"_s + w.bledy;
        for (const QString& l : listy) {
            const TWynikCli lista = Cli(l.split(u' '));
            EXPECT_EQ(lista.kod, 0) << lista.bledy.toStdString();
            t += u"--- portfolio "_s + l + u"\n"_s + lista.wyjscie;
        }
        return t;
    }

    TSrodowiskoPortfela e;
    QString plik;
    QByteArray bajty; // the file as written
};

// A new name answered by --side and --index; the ledger shows it as crediting and counting.
TEST(CliPortfolioKasa, CashAdd) {
    TRootWpisow t;
    const QString p =
        t.Przebieg({u"cash-add"_s},
                   {u"--date"_s, u"2005-05-05"_s, u"--name"_s, u"Dywidenda"_s, u"--amount"_s, u"120.5"_s,
                    u"--description"_s, u"PKO za 2004"_s, u"--side"_s, u"credit"_s, u"--index"_s, u"yes"_s},
                   {u"ledger"_s});
    EXPECT_EQ(p, ZlotyPlik(u"portfolio-cash-add.txt"_s, p));
}

// Before the foundation date: the date moves to the day before, and the initial balance with it.
TEST(CliPortfolioKasa, CashAddBeforeTheFoundationDate) {
    TRootWpisow t;
    const QString p =
        t.Przebieg({u"cash-add"_s},
                   {u"--date"_s, u"2003-12-01"_s, u"--name"_s, u"Wypłata własna"_s, u"--amount"_s, u"300"_s},
                   {u"ledger"_s, u"settings"_s});
    EXPECT_EQ(p, ZlotyPlik(u"portfolio-cash-add-early.txt"_s, p));
}

TEST(CliPortfolioKasa, CashUpdateAndRemove) {
    TRootWpisow t;
    QString p = t.Przebieg({u"cash-update"_s},
                           {u"--row"_s, u"3"_s, u"--name"_s, u"Wypłata własna"_s, u"--amount"_s, u"250,25"_s,
                            u"--description"_s, u"na remont"_s},
                           {u"ledger"_s});
    p += t.Przebieg({u"cash-remove"_s}, {u"--row"_s, u"3"_s}, {u"ledger"_s});
    EXPECT_EQ(p, ZlotyPlik(u"portfolio-cash-update-remove.txt"_s, p));
}

// The initial-state editor: its list, a security entered before the foundation date, one
// changed, one removed; the transactions and holdings after each.
TEST(CliPortfolioKasa, Initial) {
    TRootWpisow t;
    const TWynikCli lista = t.Cli({u"initial"_s, u"list"_s});
    EXPECT_EQ(lista.kod, 0) << lista.bledy.toStdString();
    QString p = u"--- portfolio initial list\n"_s + lista.wyjscie;
    p += t.Przebieg({u"initial"_s, u"add"_s},
                    {u"--date"_s, u"2003-12-01"_s, u"--name"_s, u"KGHM"_s, u"--quantity"_s, u"5"_s,
                     u"--remarks"_s, u"z IKE"_s},
                    {u"initial list"_s, u"transactions"_s, u"holdings"_s, u"settings"_s});
    p += t.Przebieg({u"initial"_s, u"update"_s},
                    {u"--row"_s, u"2"_s, u"--quantity"_s, u"12"_s, u"--unit-price"_s, u"9.5"_s},
                    {u"initial list"_s, u"holdings"_s});
    p += t.Przebieg({u"initial"_s, u"remove"_s}, {u"--row"_s, u"1"_s, u"--row"_s, u"2"_s},
                    {u"initial list"_s, u"holdings"_s});
    EXPECT_EQ(p, ZlotyPlik(u"portfolio-initial.txt"_s, p));
}

TEST(CliPortfolioKasa, Refusals) {
    const QString cashAdd = u"cash-add"_s;
    const QStringList dodaj = {u"--date"_s, u"2005-05-05"_s, u"--amount"_s, u"10"_s, u"--name"_s};
    const QStringList stanDodaj = {u"initial"_s, u"add"_s};
    const QString zapisac = u"question: Czy zapisać operację? -> tak\n"_s;
    const QString stp =
        u"info: Operacja wprowadzenia gotówki do stanu początkowego portfela!\nMożna edytować "
        u"wyłącznie w ustawieniach portfela!\n"_s;
    struct {
        const char* opis;
        QStringList polecenie;
        QStringList opcje;
        bool tak;
        int kod;
        QString bledy; // stderr, whole; for usage errors how it begins
    } const przypadki[] = {
        {"a ledger title",
         {cashAdd},
         dodaj + QStringList{u" ZAKUP papierów"_s},
         true,
         1,
         u"info: Zła nazwa operacji!\n"_s},
        {"no name",
         {cashAdd},
         dodaj + QStringList{u" "_s},
         true,
         1,
         u"info: Nie wprowadzono nazwy operacji!\n"_s},
        {"amount 0",
         {cashAdd},
         {u"--date"_s, u"2005-05-05"_s, u"--name"_s, u"Wpłata własna"_s, u"--amount"_s, u"0"_s},
         true,
         1,
         u"info: Wartość operacji musi być większy od zera!\n"_s},
        {"amount no number",
         {cashAdd},
         {u"--date"_s, u"2005-05-05"_s, u"--name"_s, u"Wpłata własna"_s, u"--amount"_s, u"1,2,3"_s},
         true,
         1,
         u"info: Operacja nie została zapisana!\n"_s},
        {"not confirmed",
         {cashAdd},
         dodaj + QStringList{u"Wpłata własna"_s},
         false,
         1,
         u"question: Czy zapisać operację? -> nie\n"_s},
        {"a new name without --side and --index",
         {cashAdd},
         dodaj + QStringList{u"Dywidenda"_s},
         true,
         1,
         zapisac +
             u"question: Nowa operacja... Wprowadzasz nową operację! \"Dywidenda\" -> (brak odpowiedzi, "
             u"podaj --side credit|debit i --index yes|no)\n"_s},
        {"foundation date not moved",
         {cashAdd},
         {u"--date"_s, u"2003-12-01"_s, u"--name"_s, u"Wpłata własna"_s, u"--amount"_s, u"10"_s},
         false,
         1,
         u"question: Wprowadzenie operacji z datą wcześniejszą spowoduje przesunięcie daty założenia "
         u"portfela!\nKontynuować? -> nie\n"_s},
        {"change the initial balance",
         {u"cash-update"_s},
         {u"--row"_s, u"1"_s, u"--name"_s, u"Wpłata"_s},
         true,
         1,
         stp},
        {"change a purchase",
         {u"cash-update"_s},
         {u"--row"_s, u"2"_s, u"--name"_s, u"Wpłata"_s},
         true,
         1,
         u"info: Operacja powiązana z posiadanym papierem wartościowym!\nMożna edytować jedynie na zakładce "
         u"\"Obrót papierami\"!\n"_s},
        {"change a settlement",
         {u"cash-update"_s},
         {u"--row"_s, u"6"_s, u"--name"_s, u"Wpłata"_s},
         true,
         1,
         u"info: Wiersz 6 nie jest zapisaną operacją finansową!\n"_s},
        {"delete the initial balance", {u"cash-remove"_s}, {u"--row"_s, u"1"_s}, true, 1, stp},
        {"delete a futures opening",
         {u"cash-remove"_s},
         {u"--row"_s, u"4"_s},
         true,
         1,
         u"info: Operacja powiązana z posiadanym papierem wartościowym!\nMożna usunąć jedynie na zakładce "
         u"\"Obrót papierami\"!\n"_s},
        {"delete a settlement",
         {u"cash-remove"_s},
         {u"--row"_s, u"6"_s},
         true,
         1,
         u"question: Czy jesteś pewien że chcesz usunąć wybraną operację finansową? -> tak\n"
         u"error 403: Nie można usunąć operacji!\nSkontaktuj się z producentem!\n"_s},
        {"delete not confirmed",
         {u"cash-remove"_s},
         {u"--row"_s, u"3"_s},
         false,
         1,
         u"question: Czy jesteś pewien że chcesz usunąć wybraną operację finansową? -> nie\n"_s},
        {"no such ledger row",
         {u"cash-remove"_s},
         {u"--row"_s, u"7"_s},
         true,
         1,
         u"info: Nie ma wiersza 7 w rejestrze gotówki (wiersze 1-6)!\n"_s},
        {"amount not typable",
         {cashAdd},
         dodaj.mid(0, 3) + QStringList{u"1e3"_s, u"--name"_s, u"Wpłata własna"_s},
         true,
         2,
         u"merkat-cli portfolio cash-add: --amount przyjmuje tylko cyfry, +, - i przecinek: 1e3\n"_s},
        {"unknown side",
         {cashAdd},
         dodaj + QStringList{u"Dywidenda"_s, u"--side"_s, u"in"_s},
         true,
         2,
         u"merkat-cli portfolio cash-add: --side oczekuje credit|debit: in\n"_s},
        {"initial: quantity 0 and no name",
         stanDodaj,
         {u"--date"_s, u"2004-01-02"_s, u"--name"_s, u" "_s, u"--quantity"_s, u"0"_s},
         true,
         1,
         u"info: Liczba papierów musi być większa od zera!\ninfo: Nie wprowadzono nazwy papieru!\n"_s},
        {"initial: negative quantity",
         stanDodaj,
         {u"--date"_s, u"2004-01-02"_s, u"--name"_s, u"KGHM"_s, u"--quantity"_s, u"-5"_s},
         true,
         1,
         u"info: Liczba papierów musi być większa od zera!\n"_s},
        {"initial: not on the list, not confirmed",
         stanDodaj,
         {u"--date"_s, u"2004-01-02"_s, u"--name"_s, u"NOWY"_s, u"--quantity"_s, u"5"_s},
         false,
         1,
         u"question: Takiego papieru nie ma na liście!\nCzy napewno wprowadzić dane? -> nie\n"_s},
        {"initial: commission no number",
         stanDodaj,
         {u"--date"_s, u"2004-01-02"_s, u"--name"_s, u"KGHM"_s, u"--quantity"_s, u"5"_s, u"--commission"_s,
          u"1,2,3"_s},
         true,
         1,
         u"info: Błąd konwersji danych: \"1,2,3\" w polu Prowizja nie jest liczbą!\n"_s},
        {"initial: foundation date not moved",
         stanDodaj,
         {u"--date"_s, u"2003-12-01"_s, u"--name"_s, u"KGHM"_s, u"--quantity"_s, u"5"_s},
         false,
         1,
         u"question: Wprowadzenie transakcji z datą wcześniejszą spowoduje przesunięcie daty założenia "
         u"portfela!\nKontynuować? -> nie\n"_s},
        {"initial: no such row",
         {u"initial"_s, u"update"_s},
         {u"--row"_s, u"2"_s, u"--quantity"_s, u"3"_s},
         true,
         1,
         u"info: Nie ma wiersza 2 na liście stanu początkowego (wiersze 1-1)!\n"_s},
        {"initial: delete not confirmed",
         {u"initial"_s, u"remove"_s},
         {u"--row"_s, u"1"_s},
         false,
         1,
         u"question: Czy napewno usunąć wybrane transakcje? -> nie\n"_s},
        {"initial: quantity not typable",
         stanDodaj,
         {u"--date"_s, u"2004-01-02"_s, u"--name"_s, u"KGHM"_s, u"--quantity"_s, u"12a"_s},
         true,
         2,
         u"merkat-cli portfolio initial: --quantity przyjmuje tylko cyfry, + i -: 12a\n"_s},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TRootWpisow t;
        const TWynikCli w = t.Cli(c.polecenie, c.opcje, c.tak);
        EXPECT_EQ(w.kod, c.kod);
        if (c.kod == 2) {
            EXPECT_TRUE(w.bledy.startsWith(c.bledy)) << w.bledy.toStdString();
        } else {
            EXPECT_EQ(w.bledy, c.bledy);
        }
        EXPECT_EQ(w.wyjscie, QString());
        EXPECT_EQ(CzytajPlik(t.plik), t.bajty);
    }
}

} // namespace
} // namespace merkat::test
