#pragma once
#include <cstdio>
#include <string>

// What the game could not read or write, said on one line of standard error as
// "quendrath: warning: <line>". The game goes on; the line is the only trace a player gets of
// it. Every warning of every folder goes through here, so all of them read alike.
void warn(const std::string& line);
// The same, but each distinct line only once per run: for what is retried every frame, such
// as the font a label opens on each update.
void warnOnce(const std::string& line);
// Forgets what warnOnce said, for a game started afterwards in the same process (a test's
// next data folder), which says it again. Called at shutdown.
void forgetWarningsSaid();

// Every warning also goes into the run's log once one is set (core/run_log.h opens it), up to
// `limit` bytes, where one line says the rest was left out; nullptr stops it.
void setWarningLog(std::FILE* log, long limit);
// A line into the log alone (a start-up fact), under the same limit.
void logLine(const std::string& line);

// Where warnings go; standard error unless a harness that feeds thousands of bad files a
// second (the fuzz targets) sends them elsewhere, or nowhere with nullptr.
void setWarningOutput(std::FILE* output);
