#pragma once

#include "engine/calculator.h"
#include "tests/support/enginetables.h"
#include "tests/support/gtestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every engine test starts and ends with empty shared tables and an empty call stack.
class engineTest : public ::testing::Test {
protected:
    void SetUp() override { clearTables(); }
    void TearDown() override { clearTables(); }

    static void clearTables() { testsupport::clearEngineTables(); }

    // Registers an engine-owned user-defined function.
    static void define(const std::string &name, const std::string &body) {
        calc::calculator::setFunction(name, new calc::userDefinedMathFunction(body, true));
    }

    // The error that calculating text raises; fails the test when there is none.
    static calc::calcError errorOf(const std::string &text) {
        calc::calculator calculator;
        if (auto failure =
                testsupport::thrown<calc::calcError>([&] { calculator.calculate(text); })) {
            return *failure;
        }
        ADD_FAILURE() << "no error raised by " << text;
        return calc::calcError("", calc::errorCode(-1));
    }
};

// One expected calcError: message, code, texts and numbers.
struct expectedError {
    std::string message;
    int code;
    std::vector<std::string> texts;
    std::vector<calc::real> numbers;
};

inline void expectError(const calc::calcError &actual, const expectedError &expected) {
    EXPECT_EQ(actual.message, expected.message);
    EXPECT_EQ(actual.code, expected.code);
    EXPECT_EQ(actual.texts, expected.texts);
    EXPECT_EQ(actual.numbers, expected.numbers);
}
