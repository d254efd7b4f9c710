// The quote load started before the application object exists, as the program starts it: the
// thread that makes the application object must stay Qt's main thread. A program of its own,
// since every other test program makes its application object first. Nothing here may make a Qt
// object before the load starts (files are written with the standard library), or the test
// would pass whatever the load's constructor does.

#include "core/common/Komunikaty.h"
#include "core/shell/WczesneLadowanie.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace merkat {
namespace {

TEST(WczesneLadowaniePrzedAplikacja, TheApplicationObjectsThreadStaysTheMainThread) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("merkat-przed-aplikacja-" + std::to_string(::getpid()));
    fs::create_directories(root / "dane" / "kursy");
    std::ofstream(root / "dane" / "kursy" / "wgpw.dat", std::ios::binary) << std::string(40, '\0');
    // The bond nominal values, read first, come through a pipe: the load has opened its first file
    // (a Qt object) and waits there while the application object is made, as in a real start.
    const fs::path nominaly = root / "dane" / "kursy" / "obligacje.nom";
    ASSERT_EQ(::mkfifo(nominaly.c_str(), 0600), 0);

    TKomunikatyCiche komunikaty;
    TListKursow baza;
    TWczesneLadowanie ladowanie(QString::fromStdString(root.string()));
    int pisz = -1;
    while ((pisz = ::open(nominaly.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        ASSERT_EQ(errno, ENXIO); // nobody reads it yet
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Qt says so as it makes the application object on another thread than its main thread.
    static QStringList ostrzezenia;
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& tekst) { ostrzezenia << tekst; });
    int argc = 1;
    char nazwa[] = "merkat_przed_aplikacja_tests";
    char* argv[] = {nazwa, nullptr};
    {
        QCoreApplication aplikacja(argc, argv);
        qInstallMessageHandler(nullptr);
        EXPECT_EQ(ostrzezenia.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(aplikacja.thread(), QThread::currentThread());

        const std::string tekst = "DS=1000\r\n";
        EXPECT_EQ(::write(pisz, tekst.data(), tekst.size()), static_cast<ssize_t>(tekst.size()));
        ::close(pisz);
        EXPECT_TRUE(ladowanie.Odbierz(baza, komunikaty, [](int) {}));
        EXPECT_EQ(baza.Nominaly(), QStringList{QStringLiteral("DS=1000")});
    }
    fs::remove_all(root);
}

} // namespace
} // namespace merkat
