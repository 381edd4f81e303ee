// stub
#include "art/jobs.h"
namespace art {
void addSupplyJobs(JobList&) {}
}
