// Eigen decomposition of a real symmetric matrix through Eigen's self-adjoint solver.
#include "geometry/SymmetricEigen.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>

// Only the matrix's lower triangle is read by the solver, and the outputs are written only after
// it succeeds.
bool DecomposeSymmetric(const Eigen::MatrixXd& matrix, Eigen::VectorXd& eigenvalues,
                        Eigen::MatrixXd& eigenvectors) {
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(matrix);
    if (solver.info() != Eigen::Success)
        return false;
    eigenvalues = solver.eigenvalues();
    eigenvectors = solver.eigenvectors();
    // Negating one column turns determinant −1 into 1 and leaves that column a unit eigenvector.
    if (eigenvectors.cols() > 0 && eigenvectors.determinant() < 0.0)
        eigenvectors.col(0) = -eigenvectors.col(0);
    return true;
}
