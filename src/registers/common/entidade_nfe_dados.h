#pragma once
// What the NF-e import reads of the registers: the firm's own CNPJ and the
// register that already holds an invoice's issuer.
#include <QString>

namespace korv {

class Conexao;

// The firm's own CNPJ (digits only), from the first row of the firm's
// register on the settings database, as the installation records it; empty
// while no firm is recorded.
QString cnpjDaEmpresa(Conexao &configuracao);

// The register of an issuer: "CLIENTE" or "FORNECEDOR" with its name and
// keys, or "NÃO CADASTRADO" with keys "0".
struct EmitenteCadastrado {
    QString tipo, razaoSocial, crs, cmz;
};
// Looks the issuer up by the CNPJ digits of an access key: among the
// clients first, then among the suppliers; `porCpf`: by the CPF too, which
// an issuer with a CPF carries in the key's last eleven places.
EmitenteCadastrado procurarEmitente(Conexao &c, const QString &digitos, bool porCpf);

}  // namespace korv
