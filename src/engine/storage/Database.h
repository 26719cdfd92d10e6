#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : runtime_error(message), _damaged(damaged) {}

    /// The fault is in the file's contents, not in the disk or the permissions.
    bool isDamage() const { return _damaged; }

private:
    bool _damaged;
};

/// A connection to an SQLite file. Failures throw DatabaseError.
class Database {
public:
    /// Creates the file if it is missing.
    explicit Database(const std::string& path);

    void execute(const char* sql);
    /// Ends the open transaction, if there is one, without its changes.
    void rollBack() noexcept;
    /// Whether closing moves the write-ahead log into the file, as it does at first.
    void setCheckpointOnClose(bool checkpoint);

private:
    friend class Statement;

    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// One prepared statement. Parameters count from 1 and columns from 0.
class Statement {
public:
    Statement(Database& database, const char* sql);

    void bind(int parameter, int value);
    void bind(int parameter, double value);
    /// The text must last until the statement has run.
    void bind(int parameter, std::string_view value);

    /// True at a row. At the end the statement is ready to run again.
    bool step();

    int integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    Database& _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

}  // namespace engine
