// stub
#include "art/jobs.h"
namespace art {
void addMusicJobs(JobList&) {}
}
