// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/secret_store.h"

#include "base/library_on_demand.h"

#include <QFileInfo>

#include <libsecret/secret.h>

namespace geburtstage {

namespace {

// Looks up and keeps passwords in the session's keyring through libsecret, whose functions are
// resolved at run time. secretLibrary fills a table of pointers once; lookUpPassword and
// keepPassword call through it, and only after they have checked its failure text and the session
// bus. Both use this schema with the attributes server and user, so a password is found under the
// pair it was kept with. The entry with a null name ends the attribute list.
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

// decltype takes each signature from the headers without using the function itself. The pointers
// may be called only while failure is empty; otherwise some of them can still be null.
struct SecretLibrary {
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_search_sync) search = nullptr;
    decltype(&secret_retrievable_retrieve_secret_sync) retrieve = nullptr;
    decltype(&secret_value_get_text) text = nullptr;
    decltype(&secret_value_unref) unrefValue = nullptr;
    decltype(&g_list_free_full) freeList = nullptr;
    decltype(&g_object_unref) unrefObject = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    QString failure;
};

const SecretLibrary& secretLibrary() {
    // Runs once, at the first use, and the outcome stays for the life of the process, a failure
    // too: a library installed meanwhile is not noticed until the next start.
    static const SecretLibrary library = [] {
        // Static, because the pointers lead into this library and it has to stay open as long as
        // they are used.
        static LibraryOnDemand file("libsecret-1.so.0");
        SecretLibrary loaded;
        // The chain stops at the first name that cannot be resolved; the pointers after it stay
        // null.
        if (!file.resolve("secret_password_store_sync", loaded.store) ||
            !file.resolve("secret_password_lookup_sync", loaded.lookup) ||
            !file.resolve("secret_password_search_sync", loaded.search) ||
            !file.resolve("secret_retrievable_retrieve_secret_sync", loaded.retrieve) ||
            !file.resolve("secret_value_get_text", loaded.text) ||
            !file.resolve("secret_value_unref", loaded.unrefValue) ||
            !file.resolve("g_list_free_full", loaded.freeList) ||
            !file.resolve("g_object_unref", loaded.unrefObject) ||
            !file.resolve("secret_password_free", loaded.free) ||
            !file.resolve("g_error_free", loaded.freeError))
            loaded.failure = file.error();
        return loaded;
    }();
    return library;
}

// Without a session bus, GLib would try to start one of its own.
bool hasSessionBus() {
    // The variable may be unset although the bus runs, so its usual socket in the runtime folder
    // counts as well.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

// Searched without unlocking: a locked item gives no secret and no prompt.
StoredPassword lookUpUnlocked(const SecretLibrary& secret, const QByteArray& server,
                              const QByteArray& user) {
    GError* error = nullptr;
    // Without the flag for unlocking, locked items stay locked; without the one for all matches, a
    // single item is enough. The names and values are a variable argument list, which the final
    // nullptr has to end.
    GList* items = secret.search(&serverPasswords, SECRET_SEARCH_LOAD_SECRETS, nullptr, &error,
                                 "server", server.constData(), "user", user.constData(), nullptr);
    // The error is only freed: a failed search ends like one that found nothing.
    if (error)
        secret.freeError(error);
    StoredPassword stored;
    if (items) {
        // This is null for an item whose secret was not loaded, as with a locked one, and the
        // result then stays "not found".
        SecretValue* value =
            secret.retrieve(static_cast<SecretRetrievable*>(items->data), nullptr, nullptr);
        const gchar* text = value ? secret.text(value) : nullptr;
        // The text belongs to value, so it has to be copied before value is released below.
        if (text)
            stored = {true, QString::fromUtf8(text)};
        if (value)
            secret.unrefValue(value);
        // Frees the list and gives up the reference to each item in it.
        secret.freeList(items, secret.unrefObject);
    }
    return stored;
}

} // namespace

StoredPassword lookUpPassword(const QString& server, const QString& user, Unlock unlock) {
    const SecretLibrary& secret = secretLibrary();
    if (!hasSessionBus() || !secret.failure.isEmpty())
        return {};
    if (unlock == Unlock::Never)
        return lookUpUnlocked(secret, server.toUtf8(), user.toUtf8());
    GError* error = nullptr;
    // This call may unlock the keyring and wait for the user's answer. The temporary byte arrays
    // live until the end of the whole statement, so the pointers into them hold during the call.
    gchar* found =
        secret.lookup(&serverPasswords, nullptr, &error, "server", server.toUtf8().constData(),
                      "user", user.toUtf8().constData(), nullptr);
    if (error)
        secret.freeError(error);
    if (!found)
        return {};
    StoredPassword stored{true, QString::fromUtf8(found)};
    // The password is copied first; libsecret's own function is needed here because it also wipes
    // the memory.
    secret.free(found);
    return stored;
}

QString keepPassword(const QString& server, const QString& user, const QString& password) {
    const SecretLibrary& secret = secretLibrary();
    if (!secret.failure.isEmpty())
        return QString::fromUtf8("libsecret (libsecret-1.so.0) ist nicht installiert");
    if (!hasSessionBus())
        return "keine Sitzung mit Schlüsselbund (D-Bus)";
    GError* error = nullptr;
    const QByteArray label = ("Geburtstage: " + user + "@" + server).toUtf8();
    // A password already stored for the same server and user is replaced, not doubled. The label
    // is only for people looking at the keyring; lookups go by the attributes.
    const bool kept =
        secret.store(&serverPasswords, SECRET_COLLECTION_DEFAULT, label.constData(),
                     password.toUtf8().constData(), nullptr, &error, "server",
                     server.toUtf8().constData(), "user", user.toUtf8().constData(), nullptr);
    // The library's own text is English; the user learns enough from ours.
    if (error)
        secret.freeError(error);
    if (kept)
        return {};
    return QString::fromUtf8("der Schlüsselbund der Sitzung nimmt es nicht an (gesperrt oder "
                             "nicht erreichbar)");
}

} // namespace geburtstage
