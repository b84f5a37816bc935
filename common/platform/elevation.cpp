/*
 * Starts the running program again as root and waits for it, handing back its exit code. The
 * command line is built completely before the fork, so the child has nothing left to do but
 * execv() or _exit().
 */
#include "platform/elevation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// pkexec clears the environment and starts in root's home; these carry the
// display, the language and the user's folders across.
const char* const keptVariables[] = {
    "DISPLAY",         "XAUTHORITY",    "LANG",
    "LANGUAGE",        "LC_ALL",        "LC_MESSAGES",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP",
};

// pkexec's codes for a dismissed dialog and a failed authorization.
bool refused(int code) {
    return code == 126 || code == 127;
}

} // namespace

std::optional<int> rerunAsRoot(const QStringList& arguments) {
    const QString pkexec = QStandardPaths::findExecutable("pkexec");
    const QString env = QStandardPaths::findExecutable("env");
    // The link names the running binary itself, whatever argv[0] or PATH say.
    const QString self = QFileInfo("/proc/self/exe").symLinkTarget();
    if (pkexec.isEmpty() || env.isEmpty() || self.isEmpty())
        return std::nullopt;

    // The words become: pkexec, env, -C with the current folder, NAME=value pairs, the program,
    // its arguments. env changes the folder and sets the variables after pkexec has reset both.
    QList<QByteArray> words = {QFile::encodeName(pkexec), QFile::encodeName(env), "-C",
                               QFile::encodeName(QDir::currentPath())};
    for (const char* name : keptVariables) {
        // An unset variable is left out, since "NAME=" would set it to an empty value.
        if (qEnvironmentVariableIsSet(name))
            words.append(QByteArray(name) + "=" + qgetenv(name));
    }
    words.append(QFile::encodeName(self));
    for (const QString& argument : arguments)
        words.append(argument.toLocal8Bit());

    // The pointers lead into the buffers of words, which must stay alive and unchanged until
    // execv(); the null pointer marks the end of the list.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    // A child ended by a signal has no exit code and gives an empty result too.
    if (!WIFEXITED(status) || refused(WEXITSTATUS(status)))
        return std::nullopt;
    return WEXITSTATUS(status);
}
