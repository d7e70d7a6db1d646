#include "ui/mainwindow/x11activation.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A reply of xcb, freed with free().
template <typename Reply> using replyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> replyPointer<Reply> owned(Reply *reply) {
    return replyPointer<Reply>(reply, &std::free);
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The server's time now: the time of a property change of helper, a window of this connection
// that reports such changes. Events of this connection are its own, so nothing else reads them.
xcb_timestamp_t serverTime(xcb_connection_t *connection, xcb_window_t helper) {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, helper, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool changed = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
        if (changed) {
            time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        }
        std::free(event);
        if (changed) {
            break;
        }
    }
    return time;
}

// Tells the launcher that the start it announced under id is complete: the message "remove"
// of the start-up notification rules, broadcast in pieces of 20 bytes from sender.
void reportStartupComplete(xcb_connection_t *connection, xcb_window_t root, xcb_window_t sender,
                           const QByteArray &id) {
    QByteArray text = "remove: ID=";
    for (const char c : id) {
        if (c == '"' || c == '\\') {
            text += '\\';
        }
        text += c;
    }
    text += '\0';
    const xcb_atom_t first = atomNamed(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atomNamed(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < text.size(); at += 20) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        message.window = sender;
        message.type = at == 0 ? first : next;
        std::memcpy(message.data.data8, text.constData() + at,
                    size_t(std::min<qsizetype>(20, text.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&message));
    }
}

// Whether a window manager that follows the desktop conventions runs on the screen.
bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t root) {
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

} // namespace

void activateOnX11(QWidget *window, const QByteArray &startupId) {
    // Only the xcb platform speaks to an X server for the windows: the offscreen one, say,
    // answers as X11 without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    // What the program has asked the server so far (showing the window) is done first: one
    // round trip on its own connection.
    xcb_connection_t *programs = x11->connection();
    static_cast<void>(
        owned(xcb_get_input_focus_reply(programs, xcb_get_input_focus(programs), nullptr)));

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem <= 0) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t root = screens.data->root;
    const auto target = xcb_window_t(window->winId());
    const xcb_window_t helper = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, helper, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_timestamp_t time = serverTime(connection, helper);
    if (windowManagerRuns(connection, root)) {
        // The request a program makes for its own window; the manager brings it to the front.
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target;
        message.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 1; // from an application
        message.data.data32[1] = time;
        message.data.data32[2] = XCB_NONE;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, target, time);
    }
    if (!startupId.isEmpty()) {
        reportStartupComplete(connection, root, helper, startupId);
    }
    xcb_destroy_window(connection, helper);
    // Sent before the connection closes.
    static_cast<void>(
        owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)));
    xcb_disconnect(connection);
}
