#pragma once
// PostgreSQL locations: "postgresql://" or "postgres://" URIs as libpq
// reads them (postgresql://user:password@host:port/database?parameter=value).
#include <string>
#include <string_view>

namespace avlor {

// True for a location that names a PostgreSQL server.
[[nodiscard]] bool isPgLocation(std::string_view location) noexcept;

// The location with its password (in the user part, or as a "password"
// parameter) replaced by "***", for messages. Without "@" in the authority,
// all that follows its ':' counts as a password.
[[nodiscard]] std::string shownPgLocation(std::string_view location);

// A message about `location` (libpq's, which may quote a piece of a
// malformed URI) with every form of its password, as written and with its
// percent escapes decoded, replaced by "***".
[[nodiscard]] std::string withoutPgPassword(std::string message, std::string_view location);

} // namespace avlor
