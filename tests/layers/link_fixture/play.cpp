// A play engine that reaches up into the spine: the check must name it.
extern int gSpineOnly;

int PlayReadsTheSpine()
{
    return gSpineOnly;
}
