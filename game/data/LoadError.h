#pragma once
#include <stdexcept>
#include <string>

namespace Vexlore {

// What stopped a designer data load: the file (relative to the assets folder), the field (a path such
// as "collectionCard[3].stats.upAtkPerLevel"; empty for the file as a whole) and what is wrong.
struct LoadError {
    std::string file;
    std::string field;
    std::string message;

    std::string Describe() const { return file + (field.empty() ? "" : ": " + field) + ": " + message; }
};

// Thrown inside the loader and turned into a LoadError at its edge; never leaves the loader.
class DataLoadFailure : public std::runtime_error {
public:
    explicit DataLoadFailure(LoadError e) : std::runtime_error(e.Describe()), error(std::move(e)) {}
    LoadError error;
};

}  // namespace Vexlore
