#pragma once

#include "core/common/KrotkiNapis.h"

#include <QByteArray>
#include <QString>

namespace merkat {

// dane/prox.dat, one record of 524 bytes:
//   0    256  HTTP proxy host, short string[255]
//   256  256  FTP proxy host, short string[255]
//   512  4    HTTP proxy port, signed
//   516  4    FTP proxy port, signed
//   520  1    1 = use the HTTP proxy
//   521  1    1 = use the FTP proxy
//   522  2    not used
// Only the HTTP part is used (the version check). Nothing in the program writes the file.
struct TRekordProxy {
    static constexpr int Rozmiar = 524;

    TNapis256 HostHttp;
    TNapis256 HostFtp;
    std::int32_t PortHttp = 0;
    std::int32_t PortFtp = 0;
    bool UzyjHttp = false; // a non-zero byte counts as set
    bool UzyjFtp = false;

    // Throws TBladWeWy when fewer than 524 bytes are given; bytes after the record are ignored.
    static TRekordProxy ZBajtow(const QByteArray& dane, const QString& opis);
};

// The record of dane/prox.dat; with no file both "use" flags are false. Throws TBladWeWy.
TRekordProxy WczytajProxy(const QString& katalogProgramu);

} // namespace merkat
