// One libFuzzer executable per reader: MERKAT_CEL_FUZZ names the entry of core/safety that it feeds.

#include "core/safety/WejsciaFuzz.h"
#include "support/IzolacjaTestu.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const merkat::test::TCelFuzz* Cel() {
    static const merkat::test::TCelFuzz* cel = merkat::test::ZnajdzCelFuzz(MERKAT_CEL_FUZZ);
    return cel;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The settings and standard folders of this process are its own, never the user's.
    static const merkat::test::TIzolacjaTestu izolacja;
    static int argc = 1;
    static char nazwa[] = "merkat-fuzz";
    static char* argv[] = {nazwa, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));
    QCoreApplication::setApplicationName(QStringLiteral("MK"));
    if (Cel() == nullptr) {
        std::fprintf(stderr, "Nieznany cel: %s\n", MERKAT_CEL_FUZZ);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    // The bytes are not copied: a read past their end is a read past the fuzzer's buffer.
    Cel()->Wejscie(
        QByteArray::fromRawData(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
    return 0;
}
