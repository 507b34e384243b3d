// What a statement whose text came from a person can do on a server: the
// public classes concatenate ids into their statements, so an "id" may carry
// SQL. A read must change nothing, leave nothing behind in the pooled
// session, and not outlive its time limit; messages never show a password;
// a workstation role gets exactly what it needs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ServerSupport.h"
#include "TestDatabase.h"
#include "avlor/data/DataError.h"
#include "avlor/data/NewPracticeDatabase.h"
#include "avlor/data/clsValoreSql.h"

namespace avlor::test {
namespace {

class ServerHardening : public testing::Test {
protected:
    void SetUp() override
    {
        // A client row of case file 1: the statement's condition is then
        // evaluated, with whatever the id carries.
        connection->executeScript("INSERT INTO MultiIntesta (ID_Pra, IsCliente) VALUES (1, TRUE)");
    }

    TestDatabase db;
    std::shared_ptr<Connection> connection = connectionFor(db.location());

    // The statement of clsPratica.QuantiClientiPerPratica with `id` as a
    // caller hands it over.
    static std::string clientCount(const std::string& id)
    {
        return "SELECT Count(MultiIntesta.ID_Multi) AS ConteggioDiID_Multi FROM MultiIntesta WHERE "
               "(MultiIntesta.ID_Pra = " +
            id + ") AND (MultiIntesta.IsCliente='True')";
    }

    std::string setting(const std::string& name)
    {
        return connection->singleValue("SELECT pg_catalog.current_setting('" + name + "')").asText();
    }
};

TEST_F(ServerHardening, AnIdThatWritesIsRefusedAndLeavesNothing)
{
    RawSession other(db.location());
    const std::string before = other.text("SELECT count(*) FROM pg_catalog.pg_largeobject_metadata");
    // The server lets a read-only transaction make large objects; the read's
    // rollback takes them away again.
    for (const std::string id : {"1 AND lo_from_bytea(0,'x'::bytea) > 0", "1 AND lo_create(0) > 0"}) {
        EXPECT_EQ(connection->singleValue(clientCount(id)).asLong(), 1) << id;
    }
    const std::vector<std::string> ids = {
        "1 AND setval('azioni_idazione_seq', 1) > 0",
        "1 AND set_config('default_transaction_read_only','off',false) IS NOT NULL AND setval('azioni_idazione_seq',"
        "1) > 0",
        "1 AND nextval('azioni_idazione_seq') > 0",
    };
    for (const std::string& id : ids) {
        EXPECT_THROW((void)connection->singleValue(clientCount(id)), DataError) << id;
    }
    EXPECT_EQ(other.text("SELECT count(*) FROM pg_catalog.pg_largeobject_metadata"), before);
    EXPECT_EQ(other.text("SELECT last_value || '/' || is_called FROM azioni_idazione_seq"), "1/false");
}

TEST_F(ServerHardening, WhatAReadDidToTheSessionIsUndoneBeforeTheNextCaller)
{
    // Each of these succeeds as a read, and each used to change the session
    // for every later caller of the pooled connection.
    EXPECT_EQ(connection
                  ->singleValue(clientCount("1 AND set_config('default_transaction_read_only','off',false) "
                                            "IS NOT NULL"))
                  .asLong(),
              1);
    EXPECT_EQ(setting("default_transaction_read_only"), "on");
    (void)connection->singleValue(clientCount("1 AND set_config('statement_timeout','0',false) IS NOT NULL"));
    EXPECT_EQ(setting("statement_timeout"), "1min");
    (void)connection->singleValue(clientCount("1 AND set_config('search_path','pg_temp',false) IS NOT NULL"));
    EXPECT_EQ(connection->singleValue("SELECT Versione FROM Versioni").asLong(), 1);

    // A session lock taken by a read is released: another program can take it.
    (void)connection->singleValue(clientCount("1 AND pg_advisory_lock(4242) IS NOT NULL"));
    RawSession other(db.location());
    EXPECT_EQ(other.text("SELECT pg_try_advisory_lock(4242)"), "t");

    // The next write still works, read-write, and the session is read-only
    // again afterwards.
    const auto azioni = connection->open("SELECT IdAzione, IdPra FROM Azioni", true);
    azioni->AddNew();
    azioni->SetField("IdPra", Value::longValue(1));
    azioni->Update();
    EXPECT_EQ(setting("transaction_read_only"), "on");
}

TEST_F(ServerHardening, AStatementPastTheTimeLimitIsStoppedWithAClearError)
{
    connection->setStatementTimeLimit(std::chrono::milliseconds(300));
    const auto started = std::chrono::steady_clock::now();
    try {
        (void)connection->singleValue(clientCount("1 AND pg_sleep(30) IS NOT NULL"));
        ADD_FAILURE() << "the sleep ran to its end";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "L'istruzione ha superato il tempo massimo di 300 ms ed è stata fermata [" +
                      clientCount("1 AND pg_sleep(30) IS NOT NULL") + "]");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // The session goes on.
    EXPECT_EQ(connection->singleValue("SELECT Versione FROM Versioni").asLong(), 1);
}

TEST_F(ServerHardening, AWriterWaitsForAnotherWorkstationsWrite)
{
    RawSession other(db.location());
    other.exec("BEGIN");
    other.exec("LOCK TABLE Azioni IN EXCLUSIVE MODE");
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        other.exec("COMMIT");
    });
    const auto azioni = connection->open("Azioni", true);
    azioni->AddNew();
    azioni->SetField("IdPra", Value::longValue(1));
    EXPECT_NO_THROW(azioni->Update());
    release.join();

    connection->setStatementTimeLimit(std::chrono::milliseconds(500));
    other.exec("BEGIN");
    other.exec("LOCK TABLE Azioni IN EXCLUSIVE MODE");
    const auto more = connection->open("Azioni", true);
    more->AddNew();
    more->SetField("IdPra", Value::longValue(1));
    try {
        more->Update();
        ADD_FAILURE() << "the write did not wait";
    } catch (const DataError& e) {
        const std::string what = e.what();
        // The writer waited a tenth less than the statement's 500 ms, and says
        // how long it really waited.
        EXPECT_EQ(what.rfind("Un altro programma ha tenuto le righe bloccate in scrittura per 450 ms; riprovare quando "
                             "avrà finito [",
                             0),
                  0u)
            << what;
    }
    other.exec("ROLLBACK");
}

// Malformed locations of every kind: whatever libpq quotes, no form of the
// password reaches a message.
TEST(ServerPasswords, NoMessageCarriesAPasswordHoweverTheUriIsMalformed)
{
    const std::string host = "127.0.0.1:" + std::to_string(freePort());
    struct Case {
        std::string uri;
        std::vector<std::string> secrets;
    };
    const std::vector<Case> cases = {
        {"postgresql://studio:Avv%Rossi2024@" + host + "/pratiche", {"Rossi2024", "Avv%Rossi", "Avv"}},
        {"postgresql://studio:Avv%zzRossi2024@" + host + "/pratiche", {"Rossi2024", "Avv%zz"}},
        {"postgresql://studio:Segreto%4@" + host + "/pratiche", {"Segreto"}},
        {"postgresql://studio:Segreto%41bc@" + host + "/pratiche", {"Segreto", "SegretoAbc"}},
        {"postgresql://studio:Pass@word99@" + host + "/pratiche", {"Pass@word99", "word99"}},
        {"postgresql://studio:Chiave2024@" + host + ":porta/pratiche", {"Chiave2024"}},
        {"postgresql://studio@" + host + "/pratiche?password=Nasc%osta77", {"Nasc%osta77", "osta77", "Nasc"}},
        {"postgresql://studio@" + host + "/pratiche?password=Nascosta77&sslmode=nessuno", {"Nascosta77"}},
        {"postgres://studio:Riservata%G1@" + host, {"Riservata", "G1@"}},
    };
    for (const Case& c : cases) {
        try {
            (void)connectionFor(c.uri);
            ADD_FAILURE() << "opened " << shownLocation(c.uri);
        } catch (const DataError& e) {
            const std::string what = e.what();
            for (const std::string& secret : c.secrets) {
                EXPECT_EQ(what.find(secret), std::string::npos) << what;
            }
        }
        const std::string shown = shownLocation(c.uri);
        for (const std::string& secret : c.secrets) {
            EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
        }
    }
}

TEST(ServerRoles, InitGrantsAWorkstationRoleWhatItNeedsAndNothingMore)
{
    const std::string role = "avlor_postazioni_" + std::to_string(getpid());
    serverAdmin()->executeScript("DROP ROLE IF EXISTS " + role);
    serverAdmin()->executeScript("CREATE ROLE " + role + " NOLOGIN");
    {
        const EmptyServerDatabase server("ruolo");
        {
            NewPracticeDatabase made(server.location());
            made.grantWorkstationRole(role);
            made.publish();
        }
        RawSession admin(server.location());
        const auto has = [&](const std::string& check) { return admin.text("SELECT " + check); };
        EXPECT_EQ(has("has_table_privilege('" + role + "', 'azioni', 'SELECT, INSERT, UPDATE, DELETE')"), "t");
        EXPECT_EQ(has("has_table_privilege('" + role + "', 'diritti94', 'SELECT, INSERT, UPDATE, DELETE')"), "t");
        EXPECT_EQ(has("has_table_privilege('" + role + "', 'azioni', 'TRUNCATE')"), "f");
        EXPECT_EQ(has("has_table_privilege('" + role + "', 'azioni', 'TRIGGER')"), "f");
        EXPECT_EQ(has("has_sequence_privilege('" + role + "', 'azioni_idazione_seq', 'USAGE')"), "t");
        EXPECT_EQ(has("has_sequence_privilege('" + role + "', 'azioni_idazione_seq', 'UPDATE')"), "f");
        EXPECT_EQ(has("has_schema_privilege('" + role + "', current_schema(), 'CREATE')"), "f");
        EXPECT_EQ(has("pg_has_role('" + role + "', 'pg_signal_backend', 'USAGE')"), "f");
        EXPECT_EQ(has("count(*) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_roles r ON r.oid = c.relowner WHERE "
                      "r.rolname = '" +
                      role + "'"),
                  "0");
        closeConnections(server.location());
    }
    serverAdmin()->executeScript("DROP ROLE " + role);

    // A name that is not a plain role name is refused before anything runs.
    const EmptyServerDatabase other("ruolo_no");
    NewPracticeDatabase made(other.location());
    EXPECT_THROW(made.grantWorkstationRole("x\"; DROP TABLE azioni; --"), DataError);
}

TEST(ServerInit, AFailedInitLeavesTheServerDatabaseEmpty)
{
    const EmptyServerDatabase server("fallita");
    {
        NewPracticeDatabase made(server.location());
        setCurrentDatabase(made.fillLocation());
        connectionFor(server.location())->executeScript("INSERT INTO Utenti (NomeUtente) VALUES ('Prova')");
        // Dropped without publish(): as a run that fails or is killed.
    }
    setCurrentDatabase("");
    RawSession session(server.location());
    EXPECT_EQ(session.text("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = current_schema()"), "0");
    // A new run then works.
    NewPracticeDatabase again(server.location());
    again.publish();
    EXPECT_EQ(session.text("SELECT Versione FROM Versioni"), "1");
}

} // namespace
} // namespace avlor::test
