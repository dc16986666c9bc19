// The trade union: the legal-entity template with its own values.
// Operations are recognised by their process numbers.
#include "registers/juridica/numeracao_compacta.h"
#include "registers/sindicato/sindicato.h"

namespace korv {

PerfilCadastro modeloSindicato(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                               qint32 consultar, qint32 reparar) {
    PerfilCadastro p = modeloJuridico(idtRS, cfs, classe, nomeTela, incluir, consultar, reparar);
    numeracaoCompacta(p);
    p.rotinas.insert(QStringLiteral("CMBESPECIE_Click"), {81, QStringLiteral("CMBESPECIE_Click ")});
    p.rotinas.remove(QStringLiteral("CmbClasse_Click"));
    p.rotinas.remove(QStringLiteral("CMBINDICADORIE_Click"));
    p.rotinas.insert(QStringLiteral("TXTSITE_KeyPress"), {77, {}});
    // The state registration is typed, or the exempt option chosen.
    p.inscricao = PoliticaInscricao::OpcaoIsento;
    p.textos.quadroDados = QStringLiteral("DADOS DO CLIENTE");
    // The grid shows the species where the template shows the main contact.
    const QVector<ColunaGrade> padrao = gradePadrao();
    p.grade = {padrao[0], padrao[1], padrao[2],
               {QStringLiteral("ESPECIE"), 2000, Alinhamento::Centro,
                QStringLiteral("(SELECT E1.ESPECIE_RS FROM %1 E1 WHERE E1.IDeRS = A.IDeRS)").arg(p.tabelaEspecie)},
               padrao[3], padrao[5]};
    return p;
}

const PerfilCadastro &perfilSindicato() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloSindicato(25, 519, "SIS_FRMCADASTRO_SINDICATO", "CADASTRO SINDICATO", 996, 998, 997);
        p.tituloDesenho = QStringLiteral("CADASTRO DE SINDICATO");
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO SINDICATO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO SINDICATO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DO SINDICATO 60 caracteres");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SINDICATO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SINDICATO");
        return p;
    }();
    return p;
}

// The species and the catalogue's operations are seed rows of their own
// (the species keep their codes).
MembroJuridico membroSindicato() {
    return {perfilSindicato,
            {},
            {{996, QStringLiteral("IRS08-CADASTRAR SINDICATO")},
             {997, QStringLiteral("ERS08-MANUTENÇÃO SINDICATO")},
             {998, QStringLiteral("CRS08-CONSULTAR SINDICATO")}},
            QStringLiteral("ESTE SINDICATO")};
}

}  // namespace korv
