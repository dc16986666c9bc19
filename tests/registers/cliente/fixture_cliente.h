#pragma once
// Reference rows and helpers for driving the client register offscreen.
#include "app/areas.h"
#include "core/globais.h"
#include "registers/cliente/sis_frmcadastro_cliente.h"
#include "support/banco_teste.h"

#include <QApplication>
#include <QTest>

namespace korv::teste {

inline const QString CNPJ_A = QStringLiteral("11.222.333/0001-81");
inline const QString CNPJ_B = QStringLiteral("11.444.777/0001-61");
inline const QString CNPJ_C = QStringLiteral("45.723.174/0001-10");
inline const QString CPF_A = QStringLiteral("111.444.777-35");
inline const QString CPF_B = QStringLiteral("529.982.247-25");

class ClienteTeste : public BancoTeste {
protected:
    void SetUp() override {
        ligarCliente();  // the register's screen and catalogue seeder
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // States and cities of our own beside the reference rows the schema seeds.
        sql("INSERT IGNORE INTO ZTR_PAIS (cPAIS, PAIS, SIT_REG) VALUES (1058, 'BRASIL', 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (91, 'SP', 'ESTADO ALFA', 1058, 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (92, 'RJ', 'ESTADO BETA', 1058, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9100001, 'CIDADE ALFA', 91, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9200001, 'CIDADE BETA', 92, 'E')");
        sql("INSERT INTO ZTR_CIDADE_DDD (cMun, DDD) VALUES (9100001, '11')");
        sql("INSERT INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (90, 'CENTRO EXPANDIDO', 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (90501, 'BELA VISTA', 9100001, 90, 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (90502, 'CENTRO', 9200001, 90, 'E')");
        // Street kinds 1 RUA and 2 AVENIDA, complement kinds 1 S/COMPLEMENTO, 2 APTO are seeded.
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9001, '01310-100', 1, 2, 'PAULISTA', 90501, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9002, '20040-002', 1, 1, 'PRIMEIRO DE MARCO', 90502, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9003, '01001-000', 1, 1, 'DIREITA', 90501, 'E')");
        sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (1, 'INDUSTRIA', 'E')");
        sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (10, 1, 'METALURGICA', 'E')");
        sql("INSERT INTO ZTR_PROPAGANDA (cPpgda, NOME_PROPAGANDA, SIT_REG) VALUES (3, 'RADIO', 'E')");
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
    }
    void TearDown() override {
        if (Global<SIS_FRMCADASTRO_CLIENTE>::existe()) Global<SIS_FRMCADASTRO_CLIENTE>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }

    SIS_FRMCADASTRO_CLIENTE &abrir() {
        auto &t = tela<SIS_FRMCADASTRO_CLIENTE>();
        t.show();
        return t;
    }
    static void operacao(SIS_FRMCADASTRO_CLIENTE &t, const QString &texto) {
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
        t.CMBSEL_Click();
    }
    static void escolher(QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static void cep(BlocoEndereco *b, const QString &codigo) {
        b->MSKCEP->setMaskText(codigo);
        QTest::keyClick(b->MSKCEP, Qt::Key_Return);
    }
    // A company with every field the check asks for; addresses as given.
    void preencherEmpresa(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cnpj, bool entregaPropria,
                          bool faturaPropria) {
        operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.TXTETIQUETA->setText(nome.left(5));
        t.MSKCNPJ->setMaskText(cnpj);
        t.TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1000"));
        t.CHKEND_ENTREGAIGUAL->setChecked(!entregaPropria);
        t.CHKEND_FATIGUAL->setChecked(!faturaPropria);
        if (entregaPropria) {
            cep(t.endEntrega, QStringLiteral("20040-002"));
            t.endEntrega->TXTNUMERO->setText(QStringLiteral("15"));
            t.endEntrega->MSKCNPJ->setMaskText(CNPJ_C);
            t.endEntrega->TXTIE->setText(QStringLiteral("77452443"));
        }
        if (faturaPropria) {
            cep(t.endFatura, QStringLiteral("01001-000"));
            escolher(t.endFatura->CMBCOMPLEMENTO, u"APTO"_s);
            t.endFatura->TXTCOMPLEMENTO->setText(QStringLiteral("12B"));
            t.endFatura->TXTNUMERO->setText(QStringLiteral("7"));
            t.endFatura->MSKCNPJ->setMaskText(cnpj);
            t.endFatura->OPTISENTO->click();
        }
    }
    void preencherPessoa(SIS_FRMCADASTRO_CLIENTE &t, const QString &nome, const QString &cpf) {
        operacao(t, u"IRS01-CADASTRAR CLIENTE"_s);
        escolher(t.CMBCLASSE, u"PESSOA FISICA"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.TXTETIQUETA->setText(nome.left(5));
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456789"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("12"));
    }
    // Saves and returns the new key (0 when nothing was saved).
    qint64 salvar(SIS_FRMCADASTRO_CLIENTE &t) {
        const qint64 antes = contar(QStringLiteral("sis_rs_cliente"));
        t.BtSalvar->click();
        if (contar(QStringLiteral("sis_rs_cliente")) == antes) return 0;
        return valor(QStringLiteral("SELECT MAX(CRS) FROM sis_rs_cliente")).toLongLong();
    }
    // Opens a stored client through the direct search under an operation.
    void selecionar(SIS_FRMCADASTRO_CLIENTE &t, const QString &op, const QString &nome) {
        operacao(t, op);
        t.pesquisa->TXTPESQUISA->setText(nome);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_GE(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
    }
};

}  // namespace korv::teste
