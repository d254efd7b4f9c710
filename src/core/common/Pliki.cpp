#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#ifndef O_PATH
// Where there are no path descriptors the hold opens the file for reading; a file that cannot be
// read is then not held, and the rename frees it as before.
#define O_PATH O_RDONLY
#endif

namespace merkat {
namespace {

// Holds handed to background threads and not yet let go.
std::atomic<int> zastepowane{0};

void Pusc(int fd) {
    ::close(fd);
    zastepowane.fetch_sub(1);
    zastepowane.notify_all();
}

} // namespace

bool ZwyklaNazwaPliku(const QString& nazwa) {
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String("..")) {
        return false;
    }
    // Qt takes a leading ':' as a resource path, which QDir::filePath keeps as it is: the file
    // would land in the working folder instead of the one meant. No Windows name holds a ':'.
    if (nazwa.startsWith(QLatin1Char(':'))) {
        return false;
    }
    for (const QChar z : nazwa) {
        if (z == QLatin1Char('/') || z == QLatin1Char('\\') || z.unicode() == 0) {
            return false;
        }
    }
    return true;
}

QString ZnajdzBezWielkosciLiter(const QString& katalog, const QString& nazwa) {
    if (!ZwyklaNazwaPliku(nazwa)) {
        return {};
    }
    const QDir dir(katalog);
    if (QFileInfo(dir.filePath(nazwa)).isFile()) {
        return dir.filePath(nazwa);
    }
    const QStringList wpisy = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& wpis : wpisy) {
        if (wpis.compare(nazwa, Qt::CaseInsensitive) == 0) {
            return dir.filePath(wpis);
        }
    }
    return {};
}

QByteArray CzytajCalyPlik(const QString& sciezka, qint64 maksBajtow) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (plik.size() > maksBajtow) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za duży").arg(sciezka));
    }
    QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError) {
        throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    return dane;
}

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane) {
    // Unbuffered: a buffered QSaveFile can lose a failing final flush and still commit a
    // truncated file, so every byte's write is checked where it happens.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    if (plik.write(dane) != dane.size() || !plik.flush() || !plik.commit()) {
        const QString blad = plik.errorString();
        plik.cancelWriting();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka, blad));
    }
}

bool CzytajBlok(int plik, qint64 pozycja, std::uint8_t* cel, qint64 ile) {
    qint64 jest = 0;
    while (jest < ile) {
        const ssize_t n = ::pread(plik, cel + jest, static_cast<std::size_t>(ile - jest), pozycja + jest);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        jest += n;
    }
    return true;
}

TZastepowanyPlik::TZastepowanyPlik(const QString& sciezka)
    // A path descriptor needs no right to read the file. A link is followed, as QSaveFile follows
    // it to the file it replaces.
    : fd_(::open(QFile::encodeName(sciezka).constData(), O_PATH | O_CLOEXEC)) {}

TZastepowanyPlik::~TZastepowanyPlik() {
    if (fd_ < 0) {
        return;
    }
    zastepowane.fetch_add(1);
    try {
        std::thread(Pusc, fd_).detach();
    } catch (const std::system_error&) {
        Pusc(fd_); // no thread to be had: let go here, as a plain rename would have
    }
}

void CzekajNaZastapione() {
    for (int n = zastepowane.load(); n != 0; n = zastepowane.load()) {
        zastepowane.wait(n);
    }
}

} // namespace merkat
