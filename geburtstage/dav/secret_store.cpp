/*
 * Stores and finds server passwords through libsecret, whose functions are resolved at run time,
 * so the program also starts where the library is absent. Both public functions first make sure
 * that the library loaded and a session bus exists, then make one blocking call with the same
 * schema and attributes. A lookup treats trouble as nothing found, while keeping a password
 * reports the reason.
 */
#include "dav/secret_store.h"

#include "base/library_on_demand.h"

#include <QFileInfo>

#include <libsecret/secret.h>

namespace geburtstage {

namespace {

// The attribute names here must match those passed to lookup and store; the entry without a name
// ends the list.
const SecretSchema serverPasswords = {"example.quendrix.Geburtstage.Server",
                                      SECRET_SCHEMA_NONE,
                                      {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};

struct SecretLibrary {
    // The types come from libsecret's header, so calls through these pointers are checked like
    // direct ones. They may be called only while failure is empty.
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    QString failure;
};

const SecretLibrary& secretLibrary() {
    // Loaded once, at the first call; a failure is remembered too and not tried again. The library
    // object is static as well, so it outlives the pointers taken from it.
    static const SecretLibrary library = [] {
        static LibraryOnDemand file("libsecret-1.so.0");
        SecretLibrary loaded;
        // Stops at the first name that is missing, so later pointers can stay null.
        if (!file.resolve("secret_password_store_sync", loaded.store) ||
            !file.resolve("secret_password_lookup_sync", loaded.lookup) ||
            !file.resolve("secret_password_free", loaded.free) ||
            !file.resolve("g_error_free", loaded.freeError))
            loaded.failure = file.error();
        return loaded;
    }();
    return library;
}

// Without a session bus, GLib would try to start one of its own.
bool hasSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

} // namespace

StoredPassword lookUpPassword(const QString& server, const QString& user) {
    const SecretLibrary& secret = secretLibrary();
    if (!hasSessionBus() || !secret.failure.isEmpty())
        return {};
    GError* error = nullptr;
    // The UTF-8 temporaries live until the call returns, which is long enough as it blocks. The
    // last nullptr ends the attribute pairs.
    gchar* found =
        secret.lookup(&serverPasswords, nullptr, &error, "server", server.toUtf8().constData(),
                      "user", user.toUtf8().constData(), nullptr);
    if (error)
        secret.freeError(error);
    if (!found)
        return {};
    // Copied first, because libsecret's free wipes the text. An empty password still counts as
    // found.
    StoredPassword stored{true, QString::fromUtf8(found)};
    secret.free(found);
    return stored;
}

QString keepPassword(const QString& server, const QString& user, const QString& password) {
    const SecretLibrary& secret = secretLibrary();
    if (!secret.failure.isEmpty())
        return "libsecret fehlt (" + secret.failure + ")";
    if (!hasSessionBus())
        return "keine Sitzung mit Schlüsselbund (D-Bus)";
    GError* error = nullptr;
    const QByteArray label = ("Geburtstage: " + user + "@" + server).toUtf8();
    // A password already kept for this server and user is replaced. The label is only what keyring
    // programs show; lookups go by the attributes.
    const bool kept =
        secret.store(&serverPasswords, SECRET_COLLECTION_DEFAULT, label.constData(),
                     password.toUtf8().constData(), nullptr, &error, "server",
                     server.toUtf8().constData(), "user", user.toUtf8().constData(), nullptr);
    QString why;
    if (error) {
        why = QString::fromUtf8(error->message);
        secret.freeError(error);
    }
    // The returned flag decides; the error only supplies the text.
    if (kept)
        return {};
    return why.isEmpty() ? QString::fromUtf8("der Schlüsselbund lehnt ab") : why;
}

} // namespace geburtstage
