// stub
#include "art/jobs.h"
namespace art {
void addIconJobs(JobList&) {}
}
