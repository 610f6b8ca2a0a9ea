# The game's secrets. These defaults are PUBLIC development values: replace them before distributing the game, here or
# with -DNAME=value. Saves made under one pass phrase or checksum word are not accepted under another.

set(TARVO_CONTENT_KEY "public-dev-key-0" CACHE STRING "Enciphers scripts and database headers (16 characters)")
set(TARVO_CONTENT_IV "3141592653589793" CACHE STRING "The initialisation vector of those files (16 digits)")
set(TARVO_DATABASE_PASS_PHRASE "public-dev-pass-phrase" CACHE STRING "Keys the game's databases and the save")
set(TARVO_CHECKSUM_WORD "public-dev-checksum-word" CACHE STRING "Salts the checksums that the game works out")
set(TARVO_ANALYTICS_KEY "public-dev-analytics-key" CACHE STRING "Names the game to the analytics service")

configure_file(CMake/Settings.h.in Generated/Settings.h ESCAPE_QUOTES @ONLY)
include_directories(${PROJECT_BINARY_DIR})
