// stub
#include "art/jobs.h"
namespace art {
void addSoundJobs(JobList&) {}
}
