// The spine, which may use everything below it.
int PlayReadsTheSpine();

int gSpineOnly = 1;

int SpineRunsThePlay()
{
    return PlayReadsTheSpine();
}
