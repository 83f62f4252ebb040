// The harness switches, beside the front end.
int HarnessOnly()
{
    return 2;
}
