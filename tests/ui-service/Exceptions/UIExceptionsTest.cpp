/*
 * Checks the text and base class of the UI exceptions, and that wrapping ones hand back the
 * failure they were given. The first test runs a table whose rows throw through a callable, and
 * the catch clause that is reached tells which family the exception belongs to. Messages are
 * compared whole, so a change of wording in an exception has to be repeated here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ui-service/Runtime/BaseWidgets/Dialogue/DialogueBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/Exceptions/AnimationNotFound.h"
#include "ui-service/Runtime/BaseWidgets/Exceptions/ChildWidgetNotFound.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/TooltipBehaviourOptions.h"
#include "ui-service/Runtime/Exceptions/EmbeddedWidgetCreationException.h"
#include "ui-service/Runtime/Exceptions/IncorrectOptionsType.h"
#include "ui-service/Runtime/Exceptions/InvalidLayoutArguments.h"
#include "ui-service/Runtime/Exceptions/InvalidOpening.h"
#include "ui-service/Runtime/Exceptions/InvalidViewLayoutParams.h"
#include "ui-service/Runtime/Exceptions/UITransitionException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetClosingException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetCreationException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetDeInitializationException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetOpeningException.h"
#include "ui-service/Runtime/Exceptions/WidgetCreationException.h"

namespace KalvoraGames::UISystem {
namespace {

using State = IUIWidget::UIWidgetState;

// One row of the table. The callable must throw, since returning normally counts as a failure.
struct Case {
    // std::function gives lambdas with and without a capture one common type, which lets them
    // share an array.
    std::function<void()> raise;
    std::string message;
    // True when the exception must be caught as UIWidgetException, false when it must be caught as
    // UIServiceException.
    bool widgetException;
};

TEST(UIExceptions, CarryTheirMessagesAndBases) {
    // The lambdas copy this pointer, and the copies refer to the same exception object.
    const auto inner = std::make_exception_ptr(std::runtime_error("inner"));
    // Type arguments show up in the messages as dotted names and states as plain words, so Created
    // and Closing give "from Created to Closing".
    const Case cases[] = {
        {[] { throw EmbeddedWidgetCreationException(); },
         "Can't create embedded widget from common method. Use OpenEmbeddedWidget instead.", false},
        {[] { throw IncorrectOptionsType(typeid(DialogueBehaviourOptions), typeid(TooltipBehaviourOptions)); },
         "Incorrect options type. Provided: KalvoraGames.UISystem.DialogueBehaviourOptions, expected: "
         "KalvoraGames.UISystem.TooltipBehaviourOptions.",
         false},
        {[] { throw InvalidLayoutArguments(); }, "Facade key and facade can't bouth be null.", false},
        {[] { throw InvalidOpening(); }, "Can't open child widget from opening widget.", false},
        {[] { throw InvalidViewLayoutParams(typeid(UIBehaviourOptions)); },
         "Required implementaions attribute not found on ViewLayour of type: KalvoraGames.UISystem.UIBehaviourOptions.",
         false},
        {[] { throw UITransitionException(State::Created, State::Closing); },
         "Incorrect transition from Created to Closing (forbidden)", false},
        {[inner] { throw UIWidgetClosingException(typeid(UIBehaviourOptions), inner); },
         "Can't close IUIWidget of type: KalvoraGames.UISystem.UIBehaviourOptions.", false},
        {[inner] { throw UIWidgetCreationException(typeid(UIBehaviourOptions), inner); },
         "Can't create IUIWidget of type: KalvoraGames.UISystem.UIBehaviourOptions.", false},
        {[inner] { throw UIWidgetDeInitializationException(typeid(UIBehaviourOptions), inner); },
         "Can't deinitialize IUIWidget of type: KalvoraGames.UISystem.UIBehaviourOptions.", false},
        {[inner] { throw UIWidgetOpeningException(inner); }, "Can't open IUIWidget.", false},
        {[] { throw WidgetCreationException(); },
         "Can't create widget from embedded widget creation method. Use Open instead.", false},
        {[] { throw AnimationNotFound("pulse"); }, "Animation with id: pulse not found.", true},
        {[] { throw ChildWidgetNotFound(); }, "Child widget not found.", true},
    };
    for (const auto& c : cases) {
        // An exception from neither family passes both clauses and ends the test, leaving the
        // remaining rows unchecked.
        try {
            c.raise();
            // ADD_FAILURE records the problem without leaving the function, so the remaining rows
            // still run. The message identifies the row.
            ADD_FAILURE() << "nothing raised for " << c.message;
        } catch (const UIServiceException& e) {
            // Reaching this clause proves the base, and the flag says whether that was the
            // expected one. Clauses are tried in order, so a type with both bases would land here.
            EXPECT_FALSE(c.widgetException) << c.message;
            // The expected side is a std::string, so characters are compared and not addresses.
            EXPECT_EQ(e.what(), c.message);
        } catch (const UIWidgetException& e) {
            EXPECT_TRUE(c.widgetException) << c.message;
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(UIExceptions, WrappingExceptionsKeepTheirInnerFailure) {
    const auto inner = std::make_exception_ptr(std::runtime_error("inner"));
    const UIWidgetOpeningException opening(inner);
    // Two exception_ptr values are equal when they refer to the same exception object, so this
    // shows that the original failure is kept and not replaced by a new one. No throw is needed to
    // check it.
    EXPECT_EQ(opening.InnerException(), inner);
    // The type argument need not be a widget; int serves because the inner failure is all that is
    // examined.
    const UIWidgetCreationException creation(typeid(int), inner);
    EXPECT_EQ(creation.InnerException(), inner);
}

}  // namespace
}  // namespace KalvoraGames::UISystem
