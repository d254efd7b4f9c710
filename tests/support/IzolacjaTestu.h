#pragma once

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace merkat::test {

// Gives this test process a home of its own before Qt starts: settings and standard folders
// (QStandardPaths in test mode lives below $HOME) never touch the user's, and tests that ctest
// runs in parallel processes never share a settings file.
class TIzolacjaTestu {
public:
    TIzolacjaTestu() {
        const QByteArray dom = dom_.path().toLocal8Bit();
        qputenv("HOME", dom);
        qputenv("XDG_CONFIG_HOME", dom + "/.config");
        qputenv("XDG_DATA_HOME", dom + "/.local/share");
        qputenv("XDG_CACHE_HOME", dom + "/.cache");
        qputenv("XDG_RUNTIME_DIR", dom + "/run");
        QDir().mkpath(dom_.filePath(QStringLiteral("run")));
        QFile::setPermissions(dom_.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    QTemporaryDir dom_;
};

} // namespace merkat::test
