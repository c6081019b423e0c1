// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tk/datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "qt/pruefhaken.h"

namespace tk {

namespace {

std::function<void(Schreibmoment)> schreibbeobachter;

void Moment(Schreibmoment m) {
    if (schreibbeobachter) schreibbeobachter(m);
}

}  // namespace

std::optional<std::string> DateiLesen(const std::string& pfad, size_t hoechstens) {
    QFile datei;
#ifdef Q_OS_UNIX
    // Opened without waiting (a FIFO would wait for a writer for good), and
    // its kind checked on what was opened, not on what the path was before.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat art {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode) ||
        !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    datei.setFileName(QString::fromStdString(pfad));
    if (!QFileInfo(datei.fileName()).isFile() || !datei.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
    QByteArray inhalt = datei.read(static_cast<qint64>(hoechstens));
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return inhalt.toStdString();
}

bool DateiDa(const std::string& pfad) { return QFileInfo::exists(QString::fromStdString(pfad)); }

bool DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    const QString name = QString::fromStdString(pfad);
    const QFileInfo ziel(name);
    if ((ziel.exists() || ziel.isSymLink()) && !ziel.isFile()) return false;
    if (!QDir().mkpath(ziel.absolutePath())) return false;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // commit() alone does not see a failure of its own final flush (Qt 6.4)
    // and would put a cut-off file in place of the old one.
    const qint64 laenge = static_cast<qint64>(inhalt.size()), haelfte = laenge / 2;
    if (datei.write(inhalt.data(), haelfte) != haelfte) return false;  // the temporary file goes with `datei`
    Moment(Schreibmoment::HalbGeschrieben);
    if (datei.write(inhalt.data() + haelfte, laenge - haelfte) != laenge - haelfte || !datei.flush()) return false;
    Moment(Schreibmoment::Geschrieben);
    if (!datei.commit()) return false;
    Moment(Schreibmoment::Ersetzt);
    return true;
}

namespace {

// Another game saves: that takes milliseconds. Longer, its holder hangs.
constexpr int Wartezeit = 2000;  // ms

// Whether a lock that could not be taken may still be had once its holder is
// done: only a lock file that a running process holds. Not a directory or
// anything else at its place, nor a left-behind file that this process may
// not remove (another user's, in a directory with the sticky bit).
bool kannFreiWerden(const QLockFile& sperre, const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists()) return true;  // gone meanwhile
    if (info.isSymLink() || !info.isFile()) return false;
    qint64 pid = 0;
    QString rechner, programm;
    if (!sperre.getLockInfo(&pid, &rechner, &programm)) return false;
#ifdef Q_OS_UNIX
    if (rechner == QSysInfo::machineHostName() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;  // its process has ended, and the file could not be taken over
#endif
    return true;
}

}  // namespace

bool MitSperre(const std::string& pfad, const std::function<bool()>& tun) {
    const QString name = QString::fromStdString(pfad);
    if (!QDir().mkpath(QFileInfo(name).absolutePath())) return false;
    QLockFile sperre(name + ".lock");
    if (!sperre.tryLock(0)) {
        if (sperre.error() == QLockFile::PermissionError || !kannFreiWerden(sperre, name + ".lock")) return false;
        Moment(Schreibmoment::SperreBesetzt);
        // Short tries, and the windows are painted in between: the game must
        // not look hung. The player's input waits until the save is done.
        QElapsedTimer uhr;
        uhr.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (sperre.tryLock(20)) break;
            if (uhr.elapsed() > Wartezeit || !kannFreiWerden(sperre, name + ".lock")) return false;
        }
    }
    return tun();  // the lock goes with `sperre`
}

bool VerzeichnisBeschreibbar(const std::string& verzeichnis) {
    QTemporaryFile probe(QDir(QString::fromStdString(verzeichnis)).filePath("probe-XXXXXX"));
    return probe.open();  // removed again when probe goes
}

std::string Programmverzeichnis() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string Benutzerdatenverzeichnis() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void setzeSchreibbeobachter(std::function<void(Schreibmoment)> beobachter) {
    schreibbeobachter = std::move(beobachter);
}

}  // namespace tk
