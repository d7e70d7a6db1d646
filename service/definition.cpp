#include "service/definition.h"

#include "base/ascii.h"
#include "engine/calculator.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace {

// The characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t characterCount(const std::string &text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Whether a name holds "ARG" followed by a digit: such a name would be read as an argument
// variable, and would change the number of arguments the stored body takes.
bool holdsArgumentName(const std::string &name) {
    for (std::size_t at = name.find("ARG"); at != std::string::npos;
         at = name.find("ARG", at + 1)) {
        if (at + 3 < name.size() && base::isDigit(name[at + 3])) {
            return true;
        }
    }
    return false;
}

bool isPositioned(calc::errorId id) {
    return id == calc::errorId::unknownToken || id == calc::errorId::unexpectedToken ||
           id == calc::errorId::malformedNumber;
}

// The tokens of a line with the position of each, and the parts of a definition's head.
struct headParts {
    calc::calculator line;
    std::vector<std::size_t> positions;
    std::size_t name = 0;  // the token before the brackets
    std::size_t open = 0;  // "("
    std::size_t close = 0; // its ")"
    bool found = false;
};

// Finds  name ( ... ) =  at the start of text; found stays false when it is not there.
void findHead(const std::string &text, headParts &head) {
    head.line.setExpression(text);
    head.line.tokenize();
    const std::vector<calc::token> &tokens = head.line.tokens;
    std::size_t position = 0;
    for (const calc::token &t : tokens) {
        head.positions.push_back(position);
        position += characterCount(t.text);
    }
    const auto nextSolid = [&](std::size_t k) {
        while (k < tokens.size() && tokens[k].type == calc::tokenSpace) {
            ++k;
        }
        return k;
    };
    head.name = nextSolid(0);
    if (head.name >= tokens.size()) {
        return;
    }
    const int kind = tokens[head.name].type;
    if (kind != calc::tokenName && kind != calc::tokenFunction && kind != calc::tokenLiteral) {
        return;
    }
    head.open = nextSolid(head.name + 1);
    if (head.open >= tokens.size() || tokens[head.open].text != "(") {
        return;
    }
    int depth = 0;
    for (head.close = head.open; head.close < tokens.size(); ++head.close) {
        const int type = tokens[head.close].type;
        if (type == calc::tokenOpen) {
            ++depth;
        } else if (type == calc::tokenClose && --depth == 0) {
            break;
        }
    }
    if (head.close >= tokens.size()) {
        return;
    }
    const std::size_t assign = nextSolid(head.close + 1);
    head.found = assign < tokens.size() && tokens[assign].type == calc::tokenAssign;
}

} // namespace

std::string functionDefinition::text() const {
    std::string text = name + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        text += (i > 0 ? ", " : "") + parameters[i];
    }
    return text + ") = " + body;
}

bool isDefinitionLine(const std::string &line) {
    // Most lines hold no "=", and are passed over without tokenizing.
    if (line.find('=') == std::string::npos) {
        return false;
    }
    headParts head;
    findHead(line, head);
    return head.found;
}

functionDefinition parseDefinition(const std::string &line,
                                   const std::function<bool(const std::string &)> &isBuiltin) {
    headParts head;
    findHead(line, head);
    if (!head.found) {
        throw calc::calcError(calc::errorId::unknownErrorOccurred);
    }
    const std::vector<calc::token> &tokens = head.line.tokens;
    const auto at = [&](std::size_t k) { return calc::real(head.positions[k]); };

    functionDefinition definition;
    // name  ->  a valid name of no built-in function
    definition.name = tokens[head.name].text;
    if (tokens[head.name].type == calc::tokenLiteral || !base::isValidName(definition.name)) {
        throw calc::calcError(calc::errorId::invalidFunctionName, definition.name, at(head.name));
    }
    if (isBuiltin(definition.name)) {
        throw calc::calcError(calc::errorId::builtinFunctionName, definition.name, at(head.name));
    }

    // "(" [name ("," name)*] ")"  ->  the parameters, each a plain name once
    std::vector<std::size_t> parameterTokens;
    // Each parameter's number, so that a long list is checked in time n log n.
    std::map<std::string, std::size_t> indexOf;
    std::size_t pieceStart = head.open + 1;
    std::size_t solid = 0;      // the solid tokens of the piece so far
    std::size_t firstSolid = 0; // the first of them
    for (std::size_t k = pieceStart; k <= head.close; ++k) {
        const calc::token &t = tokens[k];
        const bool ends = k == head.close || t.type == calc::tokenComma;
        if (!ends) {
            if (t.type != calc::tokenSpace && solid++ == 0) {
                firstSolid = k;
            }
            continue;
        }
        // f() has no parameters; any other empty piece is a missing name.
        const bool noParameters = k == head.close && parameterTokens.empty() && solid == 0 &&
                                  tokens[k].type == calc::tokenClose && pieceStart == head.open + 1;
        if (!noParameters) {
            if (solid == 0) {
                throw calc::calcError(calc::errorId::parameterNotName, t.text, at(k));
            }
            // A name followed by more (a call "g(" included) points at what follows it.
            const calc::token &parameter = tokens[firstSolid];
            const bool name =
                parameter.type == calc::tokenName || parameter.type == calc::tokenFunction;
            if (!name || parameter.text[0] == '-') {
                throw calc::calcError(calc::errorId::parameterNotName, parameter.text,
                                      at(firstSolid));
            }
            if (solid > 1) {
                std::size_t next = firstSolid + 1;
                while (tokens[next].type == calc::tokenSpace) {
                    ++next;
                }
                throw calc::calcError(calc::errorId::parameterNotName, tokens[next].text, at(next));
            }
            if (holdsArgumentName(parameter.text)) {
                throw calc::calcError(calc::errorId::reservedName, parameter.text, at(firstSolid));
            }
            if (!indexOf.emplace(parameter.text, definition.parameters.size()).second) {
                throw calc::calcError(calc::errorId::duplicateParameter, parameter.text,
                                      at(firstSolid));
            }
            definition.parameters.push_back(parameter.text);
            parameterTokens.push_back(firstSolid);
        }
        pieceStart = k + 1;
        solid = 0;
    }

    // "=" body  ->  the body, checked as an expression of its own; no "=" stands before it
    const std::size_t equals = line.find('=');
    const std::string bodyText = line.substr(equals + 1);
    const std::size_t offset = characterCount(line.substr(0, equals + 1));
    calc::calculator body(bodyText);
    body.tokenize();
    bool blank = true;
    for (const calc::token &t : body.tokens) {
        blank = blank && t.type == calc::tokenSpace;
    }
    if (blank) {
        throw calc::calcError(calc::errorId::emptyFunctionBody, definition.name);
    }
    if (!body.errors.empty()) {
        calc::calcError inner = body.errors.front();
        if (isPositioned(inner.id) && !inner.numbers.empty()) {
            inner.numbers.front() += calc::real(offset);
        }
        std::vector<std::string> texts{definition.name, inner.message};
        texts.insert(texts.end(), inner.texts.begin(), inner.texts.end());
        std::vector<calc::real> numbers{calc::real(inner.code)};
        numbers.insert(numbers.end(), inner.numbers.begin(), inner.numbers.end());
        throw calc::calcError(calc::errorId::invalidFunctionBody, texts, numbers);
    }

    // Each parameter name that the body reads becomes its argument variable. Both forms are
    // written without blanks: a literal's blanks stand apart from it in the token list, and
    // in a body that has no syntax error no two tokens run together without them.
    std::vector<bool> used(definition.parameters.size(), false);
    std::string written;
    std::string stored;
    std::size_t position = offset;
    for (const calc::token &t : body.tokens) {
        const std::size_t here = position;
        position += characterCount(t.text);
        if (t.type == calc::tokenSpace) {
            continue;
        }
        written += t.text;
        if (t.type != calc::tokenName && t.type != calc::tokenFunction) {
            stored += t.text;
            continue;
        }
        const bool negative = t.text[0] == '-';
        const std::string bare = negative ? t.text.substr(1) : t.text;
        if (holdsArgumentName(bare)) {
            throw calc::calcError(calc::errorId::reservedName, bare,
                                  calc::real(here + (negative ? 1 : 0)));
        }
        const auto parameter = indexOf.find(bare);
        if (t.type != calc::tokenName || parameter == indexOf.end()) {
            stored += t.text;
            continue;
        }
        used[parameter->second] = true;
        stored += (negative ? "-ARG" : "ARG") + std::to_string(parameter->second);
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            throw calc::calcError(calc::errorId::unusedParameter, definition.parameters[i],
                                  at(parameterTokens[i]));
        }
    }
    definition.body = written;
    definition.storedBody = stored;
    return definition;
}

calc::calcError definitionBodyError(const calc::calcError &err) {
    if (err.texts.size() < 2 || err.numbers.empty()) {
        return calc::calcError(calc::errorId::unknownErrorOccurred);
    }
    return calc::calcError(err.texts[1], calc::errorCode(int(err.numbers.front())),
                           std::vector<std::string>(err.texts.begin() + 2, err.texts.end()),
                           std::vector<calc::real>(err.numbers.begin() + 1, err.numbers.end()));
}
