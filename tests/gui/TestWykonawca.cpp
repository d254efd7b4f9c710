// The runner of long work: a job under the test's control runs on its own thread while the GUI
// thread shows its progress, answers its questions, stops it and takes its result.

#include "WsparcieOkien.h"

#include "core/common/Pliki.h"
#include "gui/common/Wykonawca.h"
#include "support/KomunikatyTestowe.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QVBoxLayout>

#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::TKomunikatyTestowe;

namespace {

// A slow job: step i of Krokow is reported only once the test has allowed it, so where the job
// stands is the test's choice, never a matter of time. The job records how far it got.
class TPracaSterowana {
public:
    explicit TPracaSterowana(int krokow) : krokow_(krokow) {}

    void Pozwol(int krok) {
        {
            const std::lock_guard<std::mutex> b(mutex_);
            pozwolono_ = krok;
        }
        zmiana_.notify_all();
    }
    // Blocks the calling thread until the job has done `krok` steps (or stopped).
    void CzekajNa(int krok) {
        std::unique_lock<std::mutex> b(mutex_);
        zmiana_.wait(b, [&] { return zrobione_ >= krok || skonczona_; });
    }
    int Zrobione() {
        const std::lock_guard<std::mutex> b(mutex_);
        return zrobione_;
    }
    QThread* Watek() const { return watek_; }

    // The job itself, run by the runner; a refused report ends it, as core work ends.
    void operator()(const TPostep& postep) {
        watek_ = QThread::currentThread();
        for (int i = 1; i <= krokow_; ++i) {
            {
                std::unique_lock<std::mutex> b(mutex_);
                zmiana_.wait(b, [&] { return pozwolono_ >= i; });
            }
            if (!postep(i, krokow_)) {
                break;
            }
            const std::lock_guard<std::mutex> b(mutex_);
            zrobione_ = i;
            zmiana_.notify_all();
        }
        const std::lock_guard<std::mutex> b(mutex_);
        skonczona_ = true;
        zmiana_.notify_all();
    }

private:
    const int krokow_;
    std::mutex mutex_;
    std::condition_variable zmiana_;
    int pozwolono_ = 0;
    int zrobione_ = 0;
    bool skonczona_ = false;
    QThread* watek_ = nullptr;
};

// A one-way flag between the job's thread and the test's.
class TSygnal {
public:
    void Ustaw() {
        {
            const std::lock_guard<std::mutex> b(mutex_);
            ustawiony_ = true;
        }
        zmiana_.notify_all();
    }
    // Blocks the calling thread until the flag is set.
    void Czekaj() {
        std::unique_lock<std::mutex> b(mutex_);
        zmiana_.wait(b, [&] { return ustawiony_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable zmiana_;
    bool ustawiony_ = false;
};

// Counts the queued calls an object receives.
class TLicznikWywolan : public QObject {
public:
    int Liczba = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        Liczba += e->type() == QEvent::MetaCall;
        return false;
    }
};

// The messages as the test's recorder takes them, with the thread each came on.
class TKomunikatyZWatkiem final : public IKomunikaty {
public:
    TKomunikatyTestowe Nagrane;
    QList<QThread*> Watki;

    void PokazBlad(const QString& tekst, const QString& numer) override {
        Watki << QThread::currentThread();
        Nagrane.PokazBlad(tekst, numer);
    }
    void PokazInfo(const QString& tekst) override {
        Watki << QThread::currentThread();
        Nagrane.PokazInfo(tekst);
    }
    int PytajTakNie(const QString& tekst) override {
        Watki << QThread::currentThread();
        return Nagrane.PytajTakNie(tekst);
    }
    int PytajTakNieAnuluj(const QString& tekst) override {
        Watki << QThread::currentThread();
        return Nagrane.PytajTakNieAnuluj(tekst);
    }
};

// A small window with the three places a piece of work shows itself, and the runner. Whatever a
// failing check leaves waiting is let go before the runner waits for it.
struct TStanowisko {
    TKomunikatyZWatkiem kom;
    QWidget okno;
    QProgressBar* pasek = new QProgressBar(&okno);
    QPushButton* przerwij = new QPushButton(QStringLiteral("Przerwij"), &okno);
    QLabel* opis = new QLabel(QStringLiteral("Gotowy"), &okno);
    std::unique_ptr<TWykonawca> wykonawca = std::make_unique<TWykonawca>(kom);
    std::vector<std::shared_ptr<TPracaSterowana>> prace;
    std::optional<TKoniecPracy> koniec;
    int zakonczen = 0;

    TStanowisko() {
        auto* uklad = new QVBoxLayout(&okno);
        uklad->addWidget(pasek);
        uklad->addWidget(przerwij);
        uklad->addWidget(opis);
        przerwij->setEnabled(false);
        okno.show();
    }
    ~TStanowisko() {
        for (const auto& p : prace) {
            p->Pozwol(INT_MAX);
        }
    }
    TWidokPracy Widok() const { return {pasek, przerwij, opis, QStringLiteral("Liczenie..."), true}; }
    std::shared_ptr<TPracaSterowana> Praca(int krokow) {
        prace.push_back(std::make_shared<TPracaSterowana>(krokow));
        return prace.back();
    }
    bool Uruchom(const std::shared_ptr<TPracaSterowana>& praca) {
        return wykonawca->Uruchom([praca](const TPostep& postep, IKomunikaty&) { (*praca)(postep); },
                                  [this](const TKoniecPracy& k) {
                                      koniec = k;
                                      ++zakonczen;
                                  },
                                  Widok());
    }
};

QString TekstWyjatku(const std::exception_ptr& w) {
    try {
        std::rethrow_exception(w);
    } catch (const TBladWeWy& e) {
        return e.Tekst();
    } catch (...) {
        return QStringLiteral("?");
    }
}

} // namespace

class TestWykonawca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void TheBarFollowsTheJobWhileTheGuiThreadGoesOn();
    void TheStopButtonEndsTheJobAtItsNextReport();
    void AStopNoReportFollowsIsNoStop();
    void WhatTheJobThrowsReachesTheCompletion();
    void QuestionsAreAnsweredOnTheGuiThread();
    void ASecondStartWhileRunningIsRefused();
    void ACompletionMayStartTheNextPiece();
    void ProgressIsCoalescedToTheLatestValue();
    void DestroyingTheRunnerStopsTheWorkWithoutItsCompletion_data();
    void DestroyingTheRunnerStopsTheWorkWithoutItsCompletion();
};

void TestWykonawca::TheBarFollowsTheJobWhileTheGuiThreadGoesOn() {
    TStanowisko s;
    const auto praca = s.Praca(4);
    // The GUI thread's own timer: its third tick while the job runs lets the job finish, which it
    // can only do if the GUI thread is free while the job waits.
    int tikiWTrakcie = 0;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        if (s.wykonawca->Pracuje() && praca->Zrobione() == 2 && ++tikiWTrakcie == 3) {
            praca->Pozwol(4);
        }
    });
    QSignalSpy rozpoczeto(s.wykonawca.get(), &TWykonawca::Rozpoczeto);

    QVERIFY(s.Uruchom(praca));
    QVERIFY(s.wykonawca->Pracuje());
    QCOMPARE(rozpoczeto.size(), 1);
    QVERIFY(s.przerwij->isEnabled());
    QCOMPARE(s.opis->text(), QStringLiteral("Liczenie..."));
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QCOMPARE(s.pasek->value(), 0);

    praca->Pozwol(1);
    QTRY_COMPARE(s.pasek->value(), 25);
    praca->Pozwol(2);
    QTRY_COMPARE(s.pasek->value(), 50);
    QVERIFY(s.wykonawca->Pracuje());
    zegar.start(1);
    QTRY_VERIFY(s.koniec.has_value());

    QCOMPARE(tikiWTrakcie, 3);
    QCOMPARE(s.zakonczen, 1);
    QCOMPARE(praca->Zrobione(), 4);
    QVERIFY(praca->Watek() && praca->Watek() != QThread::currentThread());
    QVERIFY(!s.koniec->Przerwano);
    QVERIFY(!s.koniec->Wyjatek);
    QVERIFY(!s.wykonawca->Pracuje());
    // Afterwards the window is as before: the bar rewound, the button off, the label's own text.
    QCOMPARE(s.pasek->value(), s.pasek->minimum() - 1);
    QVERIFY(!s.przerwij->isEnabled());
    QCOMPARE(s.opis->text(), QStringLiteral("Gotowy"));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(s.kom.Nagrane.Cisza());
}

void TestWykonawca::TheStopButtonEndsTheJobAtItsNextReport() {
    TStanowisko s;
    const auto praca = s.Praca(4);
    QVERIFY(s.Uruchom(praca));
    praca->Pozwol(1);
    QTRY_COMPARE(s.pasek->value(), 25);

    QTest::mouseClick(s.przerwij, Qt::LeftButton);
    praca->Pozwol(4);
    QTRY_VERIFY(s.koniec.has_value());

    QVERIFY(s.koniec->Przerwano);
    QVERIFY(!s.koniec->Wyjatek);
    // Step 2 was reported, refused, and not done.
    QCOMPARE(praca->Zrobione(), 1);
    QVERIFY(!s.przerwij->isEnabled());
    // The button belonged to that piece only: clicked during the next one, which shows itself
    // elsewhere, it stops nothing.
    s.koniec.reset();
    const auto druga = s.Praca(2);
    QVERIFY(s.wykonawca->Uruchom([druga](const TPostep& postep, IKomunikaty&) { (*druga)(postep); },
                                 [&](const TKoniecPracy& k) { s.koniec = k; }));
    druga->Pozwol(1);
    druga->CzekajNa(1);
    s.przerwij->setEnabled(true);
    QTest::mouseClick(s.przerwij, Qt::LeftButton);
    druga->Pozwol(2);
    QTRY_VERIFY(s.koniec.has_value());
    QVERIFY(!s.koniec->Przerwano);
    QCOMPARE(druga->Zrobione(), 2);
}

void TestWykonawca::AStopNoReportFollowsIsNoStop() {
    // Asked to stop after its last report, the work had nothing left to refuse: it ran to its end.
    TStanowisko s;
    const auto praca = s.Praca(1);
    QVERIFY(s.Uruchom(praca));
    praca->Pozwol(1);
    praca->CzekajNa(1);
    s.wykonawca->Przerwij();
    QTRY_VERIFY(s.koniec.has_value());
    QVERIFY(!s.koniec->Przerwano);
    QCOMPARE(praca->Zrobione(), 1);
}

void TestWykonawca::WhatTheJobThrowsReachesTheCompletion() {
    TStanowisko s;
    QSignalSpy zakonczono(s.wykonawca.get(), &TWykonawca::Zakonczono);
    QVERIFY(s.wykonawca->Uruchom(
        [](const TPostep& postep, IKomunikaty&) {
            postep(1, 2);
            throw TBladWeWy(QStringLiteral("zepsuty plik"));
        },
        [&](const TKoniecPracy& k) { s.koniec = k; }, s.Widok()));
    QTRY_VERIFY(s.koniec.has_value());
    QVERIFY(s.koniec->Wyjatek);
    QCOMPARE(TekstWyjatku(s.koniec->Wyjatek), QStringLiteral("zepsuty plik"));
    QVERIFY(!s.koniec->Przerwano);
    QCOMPARE(zakonczono.size(), 1);
    QCOMPARE(s.pasek->value(), s.pasek->minimum() - 1);
    QVERIFY(!QApplication::overrideCursor());
}

void TestWykonawca::QuestionsAreAnsweredOnTheGuiThread() {
    TStanowisko s;
    s.kom.Nagrane.Odpowiedzi = {mrYes, mrCancel};
    QList<int> odpowiedzi;
    QThread* watekPracy = nullptr;
    QVERIFY(s.wykonawca->Uruchom(
        [&](const TPostep&, IKomunikaty& k) {
            watekPracy = QThread::currentThread();
            k.PokazInfo(QStringLiteral("Początek"));
            odpowiedzi << k.PytajTakNie(QStringLiteral("Czy dalej?"));
            odpowiedzi << k.PytajTakNieAnuluj(QStringLiteral("Zapisać?"));
            k.PokazBlad(QStringLiteral("Nie można"), QStringLiteral("X101"));
            // The script is empty now: the recorder says no.
            odpowiedzi << k.PytajTakNie(QStringLiteral("Jeszcze?"));
        },
        [&](const TKoniecPracy& k) { s.koniec = k; }));
    QTRY_VERIFY(s.koniec.has_value());
    QVERIFY(!s.koniec->Wyjatek);

    QCOMPARE(odpowiedzi, (QList<int>{mrYes, mrCancel, mrNo}));
    QCOMPARE(s.kom.Nagrane.Info, QStringList{QStringLiteral("Początek")});
    QCOMPARE(s.kom.Nagrane.Pytania, (QStringList{QStringLiteral("Czy dalej?"), QStringLiteral("Zapisać?"),
                                                 QStringLiteral("Jeszcze?")}));
    QCOMPARE(s.kom.Nagrane.NumeryBledow(), QStringList{QStringLiteral("X101")});
    QCOMPARE(s.kom.Watki.size(), 5);
    for (QThread* w : s.kom.Watki) {
        QCOMPARE(w, QThread::currentThread());
    }
    QVERIFY(watekPracy && watekPracy != QThread::currentThread());
}

void TestWykonawca::ASecondStartWhileRunningIsRefused() {
    TStanowisko s;
    const auto praca = s.Praca(2);
    QSignalSpy rozpoczeto(s.wykonawca.get(), &TWykonawca::Rozpoczeto);
    QVERIFY(s.Uruchom(praca));

    bool drugaRuszyla = false;
    bool drugaSkonczona = false;
    const auto druga = [&](const TPostep&, IKomunikaty&) {
        drugaRuszyla = true;
    };
    QVERIFY(!s.wykonawca->Uruchom(druga, [&](const TKoniecPracy&) { drugaSkonczona = true; }));
    // An empty job is no job.
    QVERIFY(!s.wykonawca->Uruchom({}, {}));
    QCOMPARE(rozpoczeto.size(), 1);
    // The first one goes on undisturbed.
    praca->Pozwol(2);
    QTRY_VERIFY(s.koniec.has_value());
    QCOMPARE(praca->Zrobione(), 2);
    QVERIFY(!drugaRuszyla && !drugaSkonczona);

    QVERIFY(s.wykonawca->Uruchom(druga, [&](const TKoniecPracy&) { drugaSkonczona = true; }));
    QTRY_VERIFY(drugaSkonczona);
    QVERIFY(drugaRuszyla);
}

void TestWykonawca::ACompletionMayStartTheNextPiece() {
    TStanowisko s;
    QStringList przebieg;
    QObject::connect(s.wykonawca.get(), &TWykonawca::Rozpoczeto,
                     [&] { przebieg << QStringLiteral("start"); });
    QObject::connect(s.wykonawca.get(), &TWykonawca::Zakonczono, [&] {
        przebieg << (s.wykonawca->Pracuje() ? QStringLiteral("zakonczono, pracuje")
                                            : QStringLiteral("zakonczono, wolny"));
    });
    const auto nic = [](const TPostep& postep, IKomunikaty&) {
        postep(1, 1);
    };
    bool drugaPrzyjeta = false;
    QVERIFY(s.wykonawca->Uruchom(
        nic,
        [&](const TKoniecPracy&) {
            przebieg << QStringLiteral("koniec 1");
            drugaPrzyjeta = s.wykonawca->Uruchom(
                nic, [&](const TKoniecPracy&) { przebieg << QStringLiteral("koniec 2"); }, s.Widok());
        },
        s.Widok()));
    QTRY_COMPARE(przebieg.size(), 6);
    QVERIFY(drugaPrzyjeta);
    QCOMPARE(przebieg, (QStringList{QStringLiteral("start"), QStringLiteral("koniec 1"),
                                    QStringLiteral("start"), QStringLiteral("zakonczono, pracuje"),
                                    QStringLiteral("koniec 2"), QStringLiteral("zakonczono, wolny")}));
    // The second piece's view is put back as well, the cursor once for each piece.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(s.opis->text(), QStringLiteral("Gotowy"));
}

void TestWykonawca::ProgressIsCoalescedToTheLatestValue() {
    // A job that reports a thousand times while the GUI thread is held up gets one queued call,
    // showing its latest value: 750 of 1000 is 75 %.
    TStanowisko s;
    TLicznikWywolan wywolania;
    s.wykonawca->installEventFilter(&wywolania);
    TSygnal zglosila;
    QVERIFY(s.wykonawca->Uruchom(
        [&](const TPostep& postep, IKomunikaty&) {
            for (int i = 1; i <= 1000; ++i) {
                postep(i * 3 / 4, 1000);
            }
            zglosila.Ustaw();
        },
        [&](const TKoniecPracy& k) { s.koniec = k; }, s.Widok()));
    QSignalSpy zmiany(s.pasek, &QProgressBar::valueChanged);
    zglosila.Czekaj();

    QTRY_VERIFY(s.koniec.has_value());
    // The showing and the completion; the reset at the end signals no change of value.
    QCOMPARE(wywolania.Liczba, 2);
    QCOMPARE(zmiany.size(), 1);
    QCOMPARE(zmiany.at(0).at(0).toInt(), 75);
    QCOMPARE(s.pasek->value(), s.pasek->minimum() - 1);
}

void TestWykonawca::DestroyingTheRunnerStopsTheWorkWithoutItsCompletion_data() {
    QTest::addColumn<bool>("pyta");
    QTest::newRow("reporting progress") << false;
    QTest::newRow("waiting for an answer") << true;
}

void TestWykonawca::DestroyingTheRunnerStopsTheWorkWithoutItsCompletion() {
    QFETCH(bool, pyta);
    TStanowisko s;
    s.kom.Nagrane.Odpowiedzi = {mrYes};
    TSygnal ruszyla;
    bool odmowiono = false;
    int odpowiedz = 0;
    QVERIFY(s.wykonawca->Uruchom(
        [&](const TPostep& postep, IKomunikaty& k) {
            ruszyla.Ustaw();
            if (pyta) {
                // Nobody on the GUI thread shows it before the runner goes: it is answered as
                // nobody would, and never shown.
                odpowiedz = k.PytajTakNie(QStringLiteral("Czy dalej?"));
                return;
            }
            for (qint64 i = 0; postep(i % 100, 100); ++i) {
            }
            odmowiono = true;
        },
        [&](const TKoniecPracy& k) { s.koniec = k; }, s.Widok()));
    ruszyla.Czekaj();

    s.wykonawca.reset();

    QCOMPARE(odmowiono, !pyta);
    QCOMPARE(odpowiedz, pyta ? int(mrNo) : 0);
    QCoreApplication::processEvents();
    QVERIFY(!s.koniec.has_value());
    QVERIFY(s.kom.Nagrane.Cisza());
    QCOMPARE(s.pasek->value(), s.pasek->minimum() - 1);
    QVERIFY(!s.przerwij->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

MERKAT_TEST_OKIEN(TestWykonawca)
#include "TestWykonawca.moc"
