// Server locations as messages show them: never with their password.
#include <gtest/gtest.h>

#include "postgresql/PgLocation.h"

namespace avlor {
namespace {

TEST(PgLocation, ThePasswordOfTheUserPartIsHidden)
{
    EXPECT_EQ(shownPgLocation("postgresql://studio:Secr3tPw@dbserver:5432/pratiche"),
              "postgresql://studio:***@dbserver:5432/pratiche");
    EXPECT_EQ(shownPgLocation("postgresql://studio@dbserver:5432/pratiche"),
              "postgresql://studio@dbserver:5432/pratiche");
    EXPECT_EQ(shownPgLocation("postgres://dbserver/pratiche?user=studio&password=Secr3tPw&sslmode=require"),
              "postgres://dbserver/pratiche?user=studio&password=***&sslmode=require");
}

// The "@host" left out: libpq reads the password as a port, and any text
// after the authority's ':' is hidden.
TEST(PgLocation, APasswordWithoutTheHostIsHiddenToo)
{
    EXPECT_EQ(shownPgLocation("postgresql://studio:Secr3tPw"), "postgresql://studio:***");
    EXPECT_EQ(shownPgLocation("postgresql://studio:Secr3tPw/pratiche"), "postgresql://studio:***/pratiche");
    EXPECT_EQ(shownPgLocation("postgresql://studio:Secr3tPw?sslmode=require"),
              "postgresql://studio:***?sslmode=require");
    EXPECT_EQ(shownPgLocation("postgresql://dbserver:5432/pratiche"), "postgresql://dbserver:***/pratiche");
    EXPECT_EQ(shownPgLocation("postgresql://dbserver/pratiche"), "postgresql://dbserver/pratiche");
    EXPECT_EQ(shownPgLocation("postgresql://dbserver:/pratiche"), "postgresql://dbserver:/pratiche");
    EXPECT_EQ(withoutPgPassword("invalid integer value \"Secr3tPw\" for connection option \"port\"",
                                "postgresql://studio:Secr3tPw"),
              "invalid integer value \"***\" for connection option \"port\"");
}

} // namespace
} // namespace avlor
