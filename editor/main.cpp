// The program entry: the application, the main window, the message loop.
// An exception during start-up is shown and the program ends with 1.

#include "editor/Form1.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    return ui::RunGuarded([] {
        TForm1 window;
        Form1 = &window;
        window.show();
        const int result = ui::Application::exec();
        Form1 = nullptr;
        return result;
    });
}
