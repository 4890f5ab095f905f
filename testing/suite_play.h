// Plays a suite program through the headless player in a suite directory (testing/
// suite_dir.h): the build's programs follow each other by the player's own program table,
// commands run through the command interpreter, and the mailbox lives in the player's
// file. For the tests that link the player (jex_player).
#pragma once

#include <string>
#include <string_view>

#include "testing/suite_dir.h"
#include "tools/player.h"

namespace jex_test {

// Plays `options` (program, keys, mailbox, limits) in the suite directory, naming its
// program directory when the test set one (else the build's, as the player takes it).
inline jex::tools::PlayResult Play(const SuiteDir& suite, jex::tools::PlayOptions options) {
  options.dir = suite.dir.path();
  if (suite.has_program_dir()) options.program_dir = suite.program_dir();
  return jex::tools::Play(options);
}

}  // namespace jex_test
