#include "Unit1.h"
#include "Unit2.h"
#include "vcl/TApplication.h"

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv);
    Application.SetTitle(QStringLiteral("Varnok - [Qeb]"));
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    return Application.Run();
}
