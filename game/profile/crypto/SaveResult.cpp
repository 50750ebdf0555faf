/*
 * Maps each save error code to a short fixed English name; the strings are literals, so callers
 * never free them.
 */
#include "game/profile/crypto/SaveResult.h"

namespace Vexlore {

const char* SaveErrorName(SaveError error) {
    switch (error) {
        case SaveError::None:
            return "none";
        case SaveError::BadBase64:
            return "bad Base64";
        case SaveError::Truncated:
            return "truncated";
        case SaveError::BadPadding:
            return "bad padding";
        case SaveError::NotUtf8:
            return "not UTF-8";
        case SaveError::BadJson:
            return "bad JSON";
        case SaveError::WrongType:
            return "wrong type";
        case SaveError::Crypto:
            return "crypto failure";
        case SaveError::Io:
            return "I/O error";
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn about an
    // enumerator left without a case.
    return "unknown";
}

}  // namespace Vexlore
