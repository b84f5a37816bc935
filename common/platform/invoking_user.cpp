#include "platform/invoking_user.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace invoking_user {

namespace {

std::optional<uid_t> uidFromEnvironment() {
    for (const char* name : {"PKEXEC_UID", "SUDO_UID"}) {
        bool ok = false;
        const uint uid = qEnvironmentVariable(name).toUInt(&ok);
        if (ok)
            return static_cast<uid_t>(uid);
    }
    return std::nullopt;
}

bool isInside(const QString& path, const QString& folder) {
    return path.startsWith(folder + "/");
}

void keepOrDrop(const char* name, const QString& home) {
    const QString value = QDir::cleanPath(qEnvironmentVariable(name));
    if (!isInside(value, home))
        qunsetenv(name);
}

} // namespace

std::optional<User> find() {
    if (geteuid() != 0)
        return std::nullopt;
    const std::optional<uid_t> uid = uidFromEnvironment();
    if (!uid || *uid == 0)
        return std::nullopt;
    const passwd* entry = getpwuid(*uid);
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return std::nullopt;
    return User{entry->pw_uid, entry->pw_gid, QString::fromLocal8Bit(entry->pw_name),
                QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir))};
}

void adopt(const User& user) {
    qputenv("HOME", QFile::encodeName(user.home));
    qputenv("USER", user.name.toLocal8Bit());
    qputenv("LOGNAME", user.name.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        keepOrDrop(name, user.home);
}

void handOver(const QString& path) {
    const std::optional<User> user = find();
    if (!user)
        return;
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (isInside(current, user->home)) {
        struct stat info {};
        const QByteArray name = QFile::encodeName(current);
        if (::lstat(name.constData(), &info) == 0 && info.st_uid == 0)
            ::lchown(name.constData(), user->uid, user->gid);
        current = QFileInfo(current).path();
    }
}

} // namespace invoking_user
