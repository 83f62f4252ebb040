// A front end that calls a library beside it: the check must name it.
int HarnessOnly();

int FrontEndAsksTheHarness()
{
    return HarnessOnly();
}
