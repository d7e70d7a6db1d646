#include "engine/errors.h"

namespace calc {

errorWithMsg::errorWithMsg(const std::string &message) : message(message) {}

calcError::calcError(const std::string &message, int code, const std::vector<std::string> &texts,
                     const std::vector<real> &numbers)
    : errorWithMsg(message), code(code), texts(texts), numbers(numbers) {}

calcError::calcError(const std::string &message, int code, real number)
    : errorWithMsg(message), code(code), numbers{number} {}

calcError::calcError(const std::string &message, int code, const std::string &text)
    : errorWithMsg(message), code(code), texts{text} {}

calcError::calcError(const std::string &message, int code, const std::string &text, real number)
    : errorWithMsg(message), code(code), texts{text}, numbers{number} {}

parseError::parseError(const std::string &message, const std::string &fileName)
    : errorWithMsg(message), fileName(fileName) {}

overflowError::overflowError(int base) : base(base) {}

fileError::fileError(const std::string &fileName, int code) : fileName(fileName), code(code) {}

} // namespace calc
