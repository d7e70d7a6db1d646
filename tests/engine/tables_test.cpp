/*
 * Checks the calculator's static tables: setting, renaming and deleting variables and functions,
 * who frees function objects, and which names are listed as changed. Ownership is followed with a
 * function class that counts its living instances. The second half is driven by rows: each row
 * starts from the same small tables, makes one change and compares the names that takeChangedNames
 * gives back, which also empties the list.
 */
#include "tests/engine/enginesupport.h"

#include <functional>
#include <set>
#include <string>

using calc::calculator;
using calc::real;

namespace {

class tables : public engineTest {};

// Counts how many instances are alive, to see who deletes what.
class countedFunction : public calc::mathFunction {
public:
    // Shared by all instances and kept between tests, so each test that uses it sets it to 0
    // first.
    static int alive;
    // The flag goes to the base class, where the tables find it when they decide whether to delete
    // the object.
    explicit countedFunction(bool owned) : mathFunction(owned) { ++alive; }
    ~countedFunction() override { --alive; }
    // Ignores its arguments, so a result of 1 shows only that this object was reached.
    real call(const std::vector<real> &, const std::string &) override { return 1; }
};
int countedFunction::alive = 0;

TEST_F(tables, variableOperations) {
    EXPECT_FALSE(calculator::variableExists("x"));
    calculator::setVariable("x", 1);
    calculator::setVariable("x", 2);
    calculator::setVariable("y", 3);
    EXPECT_TRUE(calculator::variableExists("x"));
    EXPECT_EQ(calculator::getVariables().at("x"), 2);

    // A rename is refused when both names are the same, when the new name is taken and when the
    // old one does not exist. The values checked afterwards show that a refusal changes nothing.
    EXPECT_FALSE(calculator::renameVariable("x", "x"));
    EXPECT_FALSE(calculator::renameVariable("x", "y"));
    EXPECT_FALSE(calculator::renameVariable("absent", "z"));
    EXPECT_EQ(calculator::getVariables().at("x"), 2);
    EXPECT_EQ(calculator::getVariables().at("y"), 3);

    EXPECT_TRUE(calculator::renameVariable("x", "z"));
    EXPECT_FALSE(calculator::variableExists("x"));
    EXPECT_EQ(calculator::getVariables().at("z"), 2);

    EXPECT_FALSE(calculator::deleteVariable("absent"));
    EXPECT_TRUE(calculator::deleteVariable("z"));
    // Only y is left: x became z, and z was deleted.
    EXPECT_EQ(calculator::getVariables().size(), 1u);
}

TEST_F(tables, namesAreOrderedByteWise) {
    for (const char *name : {"alpha", "_x", "Beta", ""}) {
        calculator::setVariable(name, 0);
    }
    std::vector<std::string> order;
    for (const auto &entry : calculator::getVariables()) {
        order.push_back(entry.first);
    }
    // Upper case comes before the underscore and that before lower case (B is 0x42, _ is 0x5f, a
    // is 0x61); an empty name comes first.
    EXPECT_EQ(order, (std::vector<std::string>{"", "Beta", "_x", "alpha"}));
}

TEST_F(tables, functionOperationsFollowOwnership) {
    countedFunction::alive = 0;
    auto *owned = new countedFunction(true);
    countedFunction notOwned(false);

    calculator::setFunction("f", owned);
    EXPECT_EQ(calculator::getFunction("f"), owned);
    EXPECT_EQ(calculator::getFunction("absent"), nullptr);

    // Setting the same object again keeps it.
    calculator::setFunction("f", owned);
    // Both objects are still alive, the one on the heap and the local one. Deleting the old entry
    // without comparing pointers would have freed the object just stored.
    EXPECT_EQ(countedFunction::alive, 2);

    // Renaming moves the object and deletes nothing.
    EXPECT_FALSE(calculator::renameFunction("absent", "g"));
    EXPECT_TRUE(calculator::renameFunction("f", "g"));
    EXPECT_EQ(calculator::getFunction("g"), owned);
    EXPECT_EQ(calculator::getFunction("f"), nullptr);
    // The variable hides the class name, but the calls with calculator:: below still work because
    // a name before :: is looked up among types and namespaces only.
    calculator calculator;
    EXPECT_EQ(calculator.calculate("g()"), 1);
    expectError(errorOf("f()"), {"Unknown function", 7, {"f"}, {}});

    // Replacing an owned function deletes it; a function not owned survives.
    calculator::setFunction("h", &notOwned);
    EXPECT_FALSE(calculator::renameFunction("g", "h"));
    // The local object now stands under both g and h, and the owned one that g held is deleted, so
    // the count drops from 2 to 1.
    calculator::setFunction("g", &notOwned);
    EXPECT_EQ(countedFunction::alive, 1);
    EXPECT_TRUE(calculator::deleteFunction("g"));
    EXPECT_FALSE(calculator::deleteFunction("g"));
    // Deleting g removed only the entry, because the object is not owned.
    EXPECT_EQ(countedFunction::alive, 1);

    // The name stays usable as a variable after the function is gone.
    calculator::setVariable("h", 4);
    // Also takes the last pointer to the local object out of the table before that object goes out
    // of scope.
    EXPECT_TRUE(calculator::deleteFunction("h"));
    expectError(errorOf("h(1)"), {"Unknown function", 7, {"h"}, {}});
    // Without parentheses h is the variable, although calling it has just failed as an unknown
    // function.
    EXPECT_EQ(calculator.calculate("h"), 4);
}

TEST_F(tables, owningCalculatorDeletesOwnedFunctionsOnly) {
    countedFunction::alive = 0;
    countedFunction notOwned(false);
    calculator::setFunction("owned", new countedFunction(true));
    calculator::setFunction("kept", &notOwned);
    { calculator borrowing("", false); }
    // A calculator made with false leaves the tables alone when it goes away: the owned function
    // and the local one are both alive.
    EXPECT_EQ(countedFunction::alive, 2);
    { calculator owning("", true); }
    EXPECT_EQ(countedFunction::alive, 1);
    // The owning calculator deleted the object but not its entry, so the table still has two
    // names, one of them with a null pointer.
    ASSERT_EQ(calculator::getFunctions().size(), 2u);
    EXPECT_EQ(calculator::getFunction("owned"), nullptr);
    EXPECT_EQ(calculator::getFunction("kept"), &notOwned);
    // An entry without an object is reported as an unknown function, not called.
    expectError(errorOf("owned(1)"), {"Unknown function", 7, {"owned"}, {}});
    // The table must not keep pointing to the local object after the test ends.
    calculator::deleteFunction("kept");
}

} // namespace

namespace {

using nameSet = std::set<std::string>;

// What one change of the tables lists, starting from x = 1, y = 2, f(ARG0) = ARG0*2 and
// nothing listed.
struct changeCase {
    const char *name;
    // Run by the test and not when the row is made, so building the array touches no tables.
    std::function<void()> change;
    nameSet variables;
    nameSet functions;
};

// A rename lists both names, and storing the same function again counts as a change. Calculating
// x=f(3) lists x but not the argument bound for the call, and the same text as a query lists
// nothing. In the rows that pass a table's own key, begin() is x because x sorts before y; the
// name must still reach the list after its entry is gone.
const changeCase changeCases[] = {
    {"nothing changes", [] {}, {}, {}},
    {"a value set", [] { calculator::setVariable("x", 5); }, {"x"}, {}},
    {"a variable made", [] { calculator::setVariable("z", 5); }, {"z"}, {}},
    {"a variable deleted", [] { calculator::deleteVariable("y"); }, {"y"}, {}},
    {"an unknown variable deleted", [] { calculator::deleteVariable("absent"); }, {}, {}},
    {"a variable renamed", [] { calculator::renameVariable("x", "w"); }, {"w", "x"}, {}},
    {"a refused rename", [] { calculator::renameVariable("x", "y"); }, {}, {}},
    {"an assignment calculated", [] { calculator().calculate("q=x+1"); }, {"q"}, {}},
    {"a sum calculated", [] { calculator().calculate("x+y"); }, {}, {}},
    {"a call binds and puts back its argument", [] { calculator().calculate("f(3)"); }, {}, {}},
    {"a call inside an assignment", [] { calculator().calculate("x=f(3)"); }, {"x"}, {}},
    {"a query", [] { calculator().query("x=f(3)"); }, {}, {}},
    {"a function stored",
     [] { calculator::setFunction("g", new calc::userDefinedMathFunction("1", true)); },
     {},
     {"g"}},
    {"a function stored again under its name",
     [] { calculator::setFunction("f", calculator::getFunction("f")); },
     {},
     {"f"}},
    {"a function deleted", [] { calculator::deleteFunction("f"); }, {}, {"f"}},
    {"a function renamed", [] { calculator::renameFunction("f", "h"); }, {}, {"f", "h"}},
    // Names handed over as the tables' own keys, which the change itself destroys.
    {"a variable deleted by its own key",
     [] { calculator::deleteVariable(calculator::getVariables().begin()->first); },
     {"x"},
     {}},
    {"a variable renamed by its own key",
     [] { calculator::renameVariable(calculator::getVariables().begin()->first, "w"); },
     {"w", "x"},
     {}},
    {"a function deleted by its own key",
     [] { calculator::deleteFunction(calculator::getFunctions().find("f")->first); },
     {},
     {"f"}},
    {"a function renamed by its own key",
     [] { calculator::renameFunction(calculator::getFunctions().find("f")->first, "h"); },
     {},
     {"f", "h"}},
};

} // namespace

TEST_F(tables, changedNamesListEachChangeOnce) {
    for (const changeCase &row : changeCases) {
        SCOPED_TRACE(row.name);
        // Each row starts from empty tables, so what one change leaves behind cannot affect the
        // next.
        clearTables();
        calculator::setVariable("x", 1);
        calculator::setVariable("y", 2);
        define("f", "ARG0*2");
        // Setting up listed x, y and f itself; they are thrown away so that only the row's change
        // is seen.
        calculator::takeChangedNames();

        row.change();
        const calc::changedNames changed = calculator::takeChangedNames();
        // The lists are compared whole, so a name too many fails just as a missing one does.
        EXPECT_EQ(changed.variables, row.variables);
        EXPECT_EQ(changed.functions, row.functions);
        // Taking them empties the list.
        const calc::changedNames again = calculator::takeChangedNames();
        EXPECT_TRUE(again.variables.empty());
        EXPECT_TRUE(again.functions.empty());
    }
}
