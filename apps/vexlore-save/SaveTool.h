#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace Vexlore {

// The command line of vexlore-save:
//   vexlore-save [--passphrase P] [--data-dir DIR] decode FILE   print the record's JSON text
//   vexlore-save [--passphrase P] [--data-dir DIR] encode JSON   write a save file to standard output
//   vexlore-save [--passphrase P] [--data-dir DIR] check FILE    say whether it reads and what it holds
// Without --passphrase the pass phrase is the `savePassphrase` setting (settings.json in the
// data folder), "Rovu5816" by default. Exit codes: 0 done, 1 the file is unusable, 2 bad usage.
class SaveTool {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace Vexlore
