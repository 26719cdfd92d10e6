/*
 * Wraps SQLite's C interface so that failures become exceptions. Constructors, bind and step pass
 * their result codes to Database::check, which takes the message from the connection. A Statement
 * refers to its Database, which must outlive it; columns are to be read only after step has
 * returned true.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

namespace engine {

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // which reads the message from it and may throw.
    _connection.reset(connection);
    check(result);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail.
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::setCheckpointOnClose(bool checkpoint) {
    // The option is a negative one: true passes 0, and false passes 1.
    check(
        sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr));
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so the generic error means that the tables they name are not there.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // The exception copies the text, which the next call on the connection may overwrite.
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}

Statement::Statement(Database& database, const char* sql)
    : _database(database), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves `statement` null, so nothing leaks if the check throws. The length
    // -1 means up to the terminating zero.
    database.check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

void Statement::bind(int parameter, int value) {
    _database.check(sqlite3_bind_int(_statement.get(), parameter, value));
}

void Statement::bind(int parameter, double value) {
    _database.check(sqlite3_bind_double(_statement.get(), parameter, value));
}

void Statement::bind(int parameter, std::string_view value) {
    _database.check(sqlite3_bind_text64(_statement.get(), parameter, value.data(), value.size(),
                                        SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::step() {
    const int result = sqlite3_step(_statement.get());
    _database.check(result);
    if (result == SQLITE_DONE) {
        // SQLite refuses to bind to a statement that has run and not been reset. The reset keeps
        // the old bindings.
        sqlite3_reset(_statement.get());
    }
    return result == SQLITE_ROW;
}

int Statement::integer(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::text(int column) const {
    // The pointer is null for NULL and for empty content, and both give an empty string. Taking
    // the length separately keeps zero bytes within the text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(_statement.get(), column)))
                 : "";
}

}  // namespace engine
