/*
 * Finds a program and starts it detached, without waiting for it to end. startProcess resolves the
 * name through findProgram first, then starts the file directly or, for a root process with an
 * invoking user, through setpriv under that user's ids.
 */
#include "platform/process_start.h"

#include "platform/invoking_user.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString findProgram(const QString& program) {
    // A name with a slash is taken as a path and is not searched for; a bare name is looked for
    // beside this program before PATH.
    if (program.contains('/'))
        return QFileInfo(program).isFile() ? program : QString();
    const QString beside = QCoreApplication::applicationDirPath() + "/" + program;
    const QFileInfo besideInfo(beside);
    if (besideInfo.isFile() && besideInfo.isExecutable())
        return beside;
    return QStandardPaths::findExecutable(program);
}

bool startProcess(const QString& program, const QStringList& arguments,
                  const QString& workingFolder) {
    const QString path = findProgram(program);
    if (path.isEmpty())
        return false;
    // Programs started from an elevated installer must not run as root: they would
    // leave files in the user's home that the user can no longer change.
    if (const std::optional<invoking_user::User> user = invoking_user::find()) {
        // --init-groups loads the user's supplementary groups in place of root's, and "--" keeps
        // setpriv from reading the program or its arguments as options.
        const QStringList dropRights = {"--reuid",
                                        QString::number(user->uid),
                                        "--regid",
                                        QString::number(user->gid),
                                        "--init-groups",
                                        "--",
                                        path};
        return QProcess::startDetached("setpriv", dropRights + arguments, workingFolder);
    }
    return QProcess::startDetached(path, arguments, workingFolder);
}
