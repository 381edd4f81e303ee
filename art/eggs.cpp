// stub
#include "art/jobs.h"
namespace art {
void addEggJobs(JobList&) {}
}
